// The page's life as the application's events: the page hidden (visibilitychange to hidden, or
// pagehide when it is left or reloaded) or covering the game (the prompt to turn the phone) is a
// deactivation; in front again (visible and uncovered, or pageshow from the back-forward cache)
// an activation and then the stage's activation. Each change is sent once, and at once from the
// event, because a hidden page runs no frames.
#pragma once

#include "platform/application.hpp"

namespace platform {

class WebPageLifecycle {
  public:
    // Sends a deactivation at once if the page is hidden or covered already.
    explicit WebPageLifecycle(Application& app);
    ~WebPageLifecycle();
    WebPageLifecycle(const WebPageLifecycle&) = delete;
    WebPageLifecycle& operator=(const WebPageLifecycle&) = delete;

  private:
    static void hidden(void* self);
    static void shown(void* self);

    Application& app_;
    bool active_ = true;
};

}  // namespace platform
