// The walkthrough behind a rewarded video: the button, the question, the video and the page.
// It keeps what the rewarded-video service told last: the video it would show, the zone of the
// last event, whether a video is ready; a request that found no video is asked again, later
// each time.
#pragma once

#include <optional>
#include <string>

#include "game/services/retry_backoff.hpp"
#include "game/shell/sound_effects.hpp"
#include "game/state/field_registry.hpp"
#include "game/state/my_var.hpp"
#include "platform/services.hpp"
#include "runtime/clip.hpp"

namespace game {

class WalkthroughVideo {
  public:
    // `root` is the root clip, which holds the button `walk_btn` and the question `watch_vid`.
    WalkthroughVideo(rt::Clip& root, MyVar& state, platform::PlatformServices& services,
                     const SoundEffects& sounds);

    // Takes the service's ids from the settings and, where it is supported, its events.
    void setUp();
    // Registers "Ads.zoneStr" and "Ads.RequestFilled".
    void registerFields(FieldRegistry& registry);

    void requestVideo();
    // The question hidden, the button armed to ask it.
    void armButton();
    // The button's tap: the question shows, and the clock and the countdown hold meanwhile.
    void ask();
    // What a yes or a no to the question leads to.
    void answer();
    // The current video, while the network is up and the service supported.
    void showVideo();
    void handleInterstitialEvent(const platform::VideoEvent& event);

  private:
    void closeQuestion();
    // The page of the settings; the page shipped with the game opens at the player's next step.
    void openPage();

    rt::Clip& root_;
    MyVar& state_;
    platform::PlatformServices& services_;
    const SoundEffects& sounds_;

    // The service, and the ids taken from the settings at set-up.
    platform::RewardedVideoService* AdColony = nullptr;
    std::string appId_;
    std::string zoneId_;
    std::string secondaryZoneId_;
    std::optional<platform::VideoAd> interstitialVideoAd;  // the current video
    std::string zoneStr;                                   // zone of the last event
    bool RequestFilled = false;                            // a video is ready to show
    RetryBackoff videoRetry_;                              // a request after "request not filled"
};

}  // namespace game
