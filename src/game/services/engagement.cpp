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
    auto onNotification = [this](const platform::PushNotification& n) {
        adLog(n.type + "=" + n.rawPayload + "," + std::to_string(n.badge) + "," + n.title);
    };
    push.onAlertDismissed = [this](const std::string& alert) { adLog("dismissed alert " + alert); };
    push.onForegroundNotification = onNotification;
    push.onResumedFromNotification = onNotification;
    push.onTokenRegistered = [this](const std::string& token) {
        adLog("token registered:" + token);
    };
    push.onRegistrationFailed = [this](const std::string& id, const std::string& message) {
        adLog("reg failed: " + id + "=" + message);
    };
}

void Ads::ratingSetUp() {
    platform::RatingService& rating = *services_.rating;
    if (!rating.isSupported()) {
        adLog("The rating prompt is not supported on this platform (only Android and iOS are).");
        return;
    }
    rating.createPrompt(build_settings::kRatingAppId,
                        {"Rate This App", "If you like this app, please rate it!", "Rate Now",
                         "Ask Me Later", "Don't ask again"},
                        {0, 3, 0});
    services_.app->handlers.invoke = [this](const std::vector<std::string>&) {
        services_.rating->countLaunch();
    };
    rating.onDidRate = [this] { adLog("User did rate!"); };
    rating.onDeclinedToRate = [this] { adLog("user declined to rate."); };
    rating.onWillNeverRate = [this] { adLog("user will never rate!"); };
    rating.onPromptNotDisplayed = [this] {
        adLog("Prompt could not be shown (internet connection?)");
    };
    rating.onPromptDisplayed = [this] { adLog("Prompt is showing"); };
    adLog(rating.version());
}

void Ads::rateAction() {
    playSound("Button");
    showRatingsPageNow();
}

void Ads::showRatingsPageNow() {
    adLog("Showing ratings page now...");
    // Asked without a support test: what an unsupported platform does with it is its own.
    services_.rating->openRatingPageNow();
}

}  // namespace game
