// Push notifications and the rating prompt: set-up, their events (only logged) and the rate
// action.
#include "game/services/outside_text.hpp"
#include "game/shell/ads.hpp"

namespace game {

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
    setupOneSignal();
}

void Ads::setupOneSignal() {
    platform::PushService& push = *services_.push;
    adLog("init OneSignal...");
    push.initialize(services_.settings.pushAppId, services_.settings.pushSenderNumber, true);
    adLog("did init OneSignal.");
    push.onAlertDismissed = [this](const std::string& alert) { onAlertDismissed(alert); };
    push.onForegroundNotification = [this](const platform::PushNotification& n) {
        onNotification(n);
    };
    push.onResumedFromNotification = [this](const platform::PushNotification& n) {
        onNotification(n);
    };
    push.onTokenRegistered = [this](const std::string& token) { onTokenRegistered(token); };
    push.onRegistrationFailed = [this](const std::string& id, const std::string& message) {
        onRegFailed(id, message);
    };
}

void Ads::onTokenRegistered(const std::string& token) {
    // The token is a secret: logged only by its length and last characters, kept nowhere.
    adLog("token registered:" + redacted(token));
}

void Ads::onRegFailed(const std::string& errorId, const std::string& message) {
    adLog("reg failed: " + outsideText(errorId) + "=" + outsideText(message));
}

void Ads::onAlertDismissed(const std::string& alert) {
    adLog("dismissed alert " + outsideText(alert));
}

void Ads::onNotification(const platform::PushNotification& n) {
    // The payload may carry anything: only its size is logged.
    adLog(outsideText(n.type) + "=[payload, " + std::to_string(n.rawPayload.size()) + " chars]," +
          std::to_string(n.badge) + "," + outsideText(n.title));
}

void Ads::ratingSetUp() {
    platform::RatingService& rating = *services_.rating;
    if (!rating.isSupported()) {
        adLog("The rating prompt is not supported on this platform (only Android and iOS are).");
        return;
    }
    rating.createPrompt(services_.settings.ratingStoreAppId,
                        {"Rate This App", "If you like this app, please rate it!", "Rate Now",
                         "Ask Me Later", "Don't ask again"},
                        {0, 3, 0});
    services_.app->handlers.invoke = [this](const std::vector<std::string>&) { onInvoke(); };
    rating.onDidRate = [this] { onDidRate(); };
    rating.onDeclinedToRate = [this] { onDeclinedToRate(); };
    rating.onWillNeverRate = [this] { onWillNeverRate(); };
    rating.onPromptNotDisplayed = [this] { onRateNotDisplayed(); };
    rating.onPromptDisplayed = [this] { onRateDisplayed(); };
    adLog(outsideText(rating.version()));
}

void Ads::onInvoke() {
    services_.rating->countLaunch();
}

void Ads::onDidRate() {
    adLog("User did rate!");
}

void Ads::onDeclinedToRate() {
    adLog("user declined to rate.");
}

void Ads::onWillNeverRate() {
    adLog("user will never rate!");
}

void Ads::onRateDisplayed() {
    adLog("Prompt is showing");
}

void Ads::onRateNotDisplayed() {
    adLog("Prompt could not be shown (internet connection?)");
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
