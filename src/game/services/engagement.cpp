/*
 * Connects the push and rating services to the debug log and handles the rate buttons. setUpPush
 * and setUpRating each test for support first, then have their service initialised and hang
 * callbacks on it that lead to the event methods here. Those methods only write a log line, except
 * onInvoke, which has a launch counted. Text from outside goes through outsideText or redacted
 * before it is logged.
 */
#include "game/services/engagement.hpp"

#include "game/services/ad_log.hpp"
#include "game/services/outside_text.hpp"

namespace game {

// Keeps references only: the services and the sounds must outlive this object, which in turn must
// outlive the callbacks that capture it.
Engagement::Engagement(platform::PlatformServices& services, const SoundEffects& sounds)
    : services_(services), sounds_(sounds) {}

void Engagement::log(std::string_view message) {
    adLog(*services_.log, message);
}

void Engagement::setUpPush() {
    platform::PushService& push = *services_.push;
    if (!push.isSupported()) {
        log("Push notifications are not supported on this platform (only Android and iOS are).");
        return;
    }
    // Support and availability are separate tests: a platform can support push while notifications
    // are unavailable, and then the service is not initialised.
    if (!push.notificationsAvailable()) {
        log("Notifications are not available!");
        return;
    }
    setupOneSignal();
}

void Engagement::setupOneSignal() {
    platform::PushService& push = *services_.push;
    log("init OneSignal...");
    push.initialize(services_.settings.pushAppId, services_.settings.pushSenderNumber, true);
    log("did init OneSignal.");
    push.onAlertDismissed = [this](const std::string& alert) { onAlertDismissed(alert); };
    // A notification that arrives in the foreground and one that resumes the game end in the same
    // kind of log line.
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

void Engagement::onTokenRegistered(const std::string& token) {
    // The token is a secret: logged only by its length and last characters, kept nowhere.
    log("token registered:" + redacted(token));
}

void Engagement::onRegFailed(const std::string& errorId, const std::string& message) {
    // An id of 7 with the message "no network" gives "reg failed: 7=no network".
    log("reg failed: " + outsideText(errorId) + "=" + outsideText(message));
}

void Engagement::onAlertDismissed(const std::string& alert) {
    log("dismissed alert " + outsideText(alert));
}

// A type "news", a payload of 120 characters, badge 2 and title "Hi" are logged as "news=[payload,
// 120 chars],2,Hi".
void Engagement::onNotification(const platform::PushNotification& n) {
    // The payload may carry anything: only its size is logged.
    log(outsideText(n.type) + "=[payload, " + std::to_string(n.rawPayload.size()) + " chars]," +
        std::to_string(n.badge) + "," + outsideText(n.title));
}

void Engagement::setUpRating() {
    platform::RatingService& rating = *services_.rating;
    if (!rating.isSupported()) {
        log("The rating prompt is not supported on this platform (only Android and iOS are).");
        return;
    }
    rating.createPrompt(services_.settings.ratingStoreAppId,
                        {"Rate This App", "If you like this app, please rate it!", "Rate Now",
                         "Ask Me Later", "Don't ask again"},
                        {0, 3, 0});
    // The launch handler is set after createPrompt and only where rating is supported, so it
    // counts launches only for a prompt that has been created. Its arguments are ignored.
    services_.app->handlers.invoke = [this](const std::vector<std::string>&) { onInvoke(); };
    rating.onDidRate = [this] { onDidRate(); };
    rating.onDeclinedToRate = [this] { onDeclinedToRate(); };
    rating.onWillNeverRate = [this] { onWillNeverRate(); };
    rating.onPromptNotDisplayed = [this] { onRateNotDisplayed(); };
    rating.onPromptDisplayed = [this] { onRateDisplayed(); };
    log(outsideText(rating.version()));
}

void Engagement::onInvoke() {
    services_.rating->countLaunch();
}

void Engagement::onDidRate() {
    log("User did rate!");
}

void Engagement::onDeclinedToRate() {
    log("user declined to rate.");
}

void Engagement::onWillNeverRate() {
    log("user will never rate!");
}

void Engagement::onRateDisplayed() {
    log("Prompt is showing");
}

void Engagement::onRateNotDisplayed() {
    log("Prompt could not be shown (internet connection?)");
}

void Engagement::rateAction() {
    sounds_.play("Button");
    showRatingsPageNow();
}

void Engagement::showRatingsPageNow() {
    log("Showing ratings page now...");
    // Asked without a support test: what an unsupported platform does with it is its own.
    services_.rating->openRatingPageNow();
}

}  // namespace game
