// What the root clip keeps of the outside services: the rewarded video it would show, the
// last zone heard of, and the back-off of each request that a failure repeats.
#pragma once

#include <optional>
#include <string>

#include "game/services/retry_backoff.hpp"
#include "platform/extensions.hpp"

namespace game {

struct ServiceState {
    explicit ServiceState(rt::Runtime& runtime)
        : bannerRetry(runtime), preloadRetry(runtime), videoRetry(runtime) {}

    // Rewarded videos: the service object, and the ids taken from the settings at set-up.
    platform::RewardedVideoService* AdColony = nullptr;
    std::string appId;
    std::string zoneId;
    std::string secondaryZoneId;
    std::optional<platform::VideoAd> interstitialVideoAd;  // the current video
    std::string zoneStr;                                   // zone of the last event
    bool RequestFilled = false;                            // a video is ready to show

    RetryBackoff bannerRetry;   // a centred banner after a failed banner during play
    RetryBackoff preloadRetry;  // the splash's preload after it failed on the splash frame
    RetryBackoff videoRetry;    // a video request after "request not filled"
};

}  // namespace game
