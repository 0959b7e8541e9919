/*
 * Passes application events on to the handlers the game installed. A handler may be left unset: an
 * empty std::function throws when called, so each send call tests it first and otherwise drops the
 * event.
 */
#include "platform/application.hpp"

namespace platform {

std::string machineArchitecture() {
#if defined(__arm__) || defined(__aarch64__) || defined(_M_ARM) || defined(_M_ARM64)
    // 32-bit and 64-bit builds give the same text.
    return "ARM";
#elif defined(__i386__) || defined(__x86_64__) || defined(_M_IX86) || defined(_M_X64)
    return "x86";
#else
    return "unknown";
#endif
}

void Application::sendActivate() {
    if (handlers.activate) handlers.activate();
}

void Application::sendDeactivate() {
    if (handlers.deactivate) handlers.deactivate();
}

void Application::sendStageActivate() {
    if (handlers.stageActivate) handlers.stageActivate();
}

void Application::sendKey(Key key) {
    if (handlers.key) handlers.key(key);
}

void Application::sendInvoke(const std::vector<std::string>& args) {
    if (handlers.invoke) handlers.invoke(args);
}

void Application::sendQuitRequest() {
    if (handlers.quitRequest) handlers.quitRequest();
}

}  // namespace platform
