// Set-up of the rewarded video, push and rating services, and the rate action.
#include "build_settings.hpp"
#include "game/shell/ads.hpp"

namespace game {

void Ads::AdColonyExample() {
    platform::RewardedVideoService& video = *services_.video;
    if (!video.isSupported()) return;
    video.configure(build_settings::kVideoAppId, build_settings::kVideoZonePrimary,
                    build_settings::kVideoZoneSecondary);
}

void Ads::requestRewardedVideo() {
    if (services_.video->isSupported())
        services_.video->requestVideo(build_settings::kVideoZonePrimary);
}

void Ads::pushSetUp() {
    platform::PushService& push = *services_.push;
    if (!push.isSupported()) {
        adLog("Push notifications are not supported on this platform (only Android and iOS are).");
        return;
    }
    if (!push.notificationsAvailable()) {
        adLog("Notifications are not available!");
        return;
    }
    adLog("init OneSignal...");
    push.initialize(build_settings::kPushAppId, build_settings::kPushSender, true);
    adLog("did init OneSignal.");
}

void Ads::ratingSetUp() {
    if (!services_.rating->isSupported()) {
        adLog("The rating prompt is not supported on this platform (only Android and iOS are).");
        return;
    }
    adLog("Rating prompt v" + services_.rating->version());
}

void Ads::rateAction() {
    playSound("Button");
    if (services_.rating->isSupported()) {
        services_.rating->openRatingPageNow();
    } else {
        services_.browser->open(build_settings::kRatingUrl);
    }
}

}  // namespace game
