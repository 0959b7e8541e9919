// Application events and controls. The game installs handlers; the window loop or the
// headless driver reports events through the send* calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The keys the game is told of, in the platform's own codes.
enum class Key { Back, Other };

struct AppHandlers {
    std::function<void()> activate;
    std::function<void()> deactivate;
    std::function<void()> stageActivate;
    std::function<void()> quitRequest;
    std::function<void(Key)> key;
    std::function<void(const std::vector<std::string>& args)> invoke;
};

// The processor this was built for, as text: "ARM", "x86" or "unknown".
std::string machineArchitecture();

class Application {
  public:
    virtual ~Application() = default;

    virtual std::string architecture() const = 0;
    // Keeps the screen from dimming or locking while on.
    virtual void setKeepAwake(bool on) = 0;
    virtual bool keepAwake() const = 0;
    // Asks the window loop (or driver) to end; it reads quitRequested().
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;

    AppHandlers handlers;

    // Each calls its handler if one is installed.
    void sendActivate();
    void sendDeactivate();
    void sendStageActivate();
    void sendKey(Key key);
    void sendInvoke(const std::vector<std::string>& args);
    void sendQuitRequest();
};

}  // namespace platform
