/*
 * Passes the control calls on to the game's callbacks; a report is dropped silently unless
 * initialize() succeeded and the callback is set.
 */
#include "platform/simulated_extensions.hpp"

namespace platform {
namespace {
PushNotification standInNotification(const std::string& payload) {
    return {"received", payload, 1, "Stand-in notification"};
}
}  // namespace

void SimulatedPushService::initialize(std::string_view, std::string_view, bool) {
    // Decided anew at each call: initializing while unsupported or without notifications turns the
    // reports off again. Later changes to those switches have no effect until the next call.
    initialized_ = notificationsAvailable();
    if (!initialized_ || !registersOnInit_) return;
    // registerToken() tests initialized_ when the answer runs, so a reset() in between drops the
    // token.
    clock_.after(kStandInAnswerMs, [this] { registerToken("stand-in-device-token-0000000000"); });
}

void SimulatedPushService::registerToken(const std::string& token) {
    if (initialized_ && onTokenRegistered) onTokenRegistered(token);
}

void SimulatedPushService::failRegistration(const std::string& message) {
    if (initialized_ && onRegistrationFailed) onRegistrationFailed("stand-in", message);
}

void SimulatedPushService::notify(const std::string& payload) {
    if (initialized_ && onForegroundNotification) {
        onForegroundNotification(standInNotification(payload));
    }
}

void SimulatedPushService::resumeFromNotification(const std::string& payload) {
    if (initialized_ && onResumedFromNotification) {
        onResumedFromNotification(standInNotification(payload));
    }
}

void SimulatedPushService::dismissAlert(const std::string& alert) {
    if (initialized_ && onAlertDismissed) onAlertDismissed(alert);
}

}  // namespace platform
