#include "platform/simulated_extensions.hpp"

namespace platform {

void SimulatedPushService::initialize(std::string_view, std::string_view, bool) {
    initialized_ = notificationsAvailable();
}

void SimulatedPushService::registerToken(const std::string& token) {
    if (initialized_ && onTokenRegistered) onTokenRegistered(token);
}

void SimulatedPushService::failRegistration(const std::string& message) {
    if (initialized_ && onRegistrationFailed) onRegistrationFailed("stand-in", message);
}

void SimulatedPushService::notify(const std::string& payload) {
    if (initialized_ && onForegroundNotification) {
        onForegroundNotification({"received", payload, 1, "Stand-in notification"});
    }
}

}  // namespace platform
