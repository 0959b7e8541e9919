// Banner and interstitial ads: the banner during play, the interstitial preloaded on the splash
// and the one the interstitial countdown asks for, each step written to the debug log. A failed
// banner during play and a failed preload on the splash are asked again, later each time.
#pragma once

#include <string>

#include "game/services/retry_backoff.hpp"
#include "game/state/root_fields.hpp"
#include "platform/services.hpp"
#include "runtime/clip.hpp"

namespace game {

class Advertising {
  public:
    // `root` is the root clip, whose label tells the splash; `clock` tells whether play runs.
    Advertising(const rt::Clip& root, const ClockFields& clock,
                platform::PlatformServices& services);

    // Initialises the ad service and takes its events, where it is supported.
    void setUp();

    // The ad service's events.
    void onFailedReceiveAd(const std::string& reason, bool interstitial);
    void onReceiveAd(bool interstitial, const std::string& dimensions);
    void onScreenPresented();
    void onScreenDismissed();
    void onLeaveApplication();

    void showAdBottomCenter();
    void showSmartBanner();
    // The smart banner again, while play runs.
    void renewBanner();
    void destroyAd();
    void preloadInterstitialAd();
    void showPendingInterstitial();
    // Loads an interstitial that shows once loaded.
    void showInterstitialAd();

  private:
    void log(std::string_view message);

    const rt::Clip& root_;
    const ClockFields& clock_;
    platform::PlatformServices& services_;
    RetryBackoff bannerRetry_;   // a centred banner after a failed banner during play
    RetryBackoff preloadRetry_;  // the splash's preload after it failed on the splash frame
};

}  // namespace game
