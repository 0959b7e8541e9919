// The game's real screens, each brought up for a benchmark: the splash while it animates, the
// menu, the seven scenes, a close-up, and a fly-in over a scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/runtime.hpp"
#include "screen_tour.hpp"

namespace bench {

struct Screen {
    std::string name;  // as benchmarks name it
    std::string at;    // the tour's screen it starts from
    bool flyIn = false;
    int frames = 0;  // > 0: it animates for this many frames only, so measure no more
};

const std::vector<Screen>& screens();
const Screen& screenNamed(const std::string& name);

// The game showing a screen, one content frame at a time.
class ScreenRun {
  public:
    explicit ScreenRun(const Screen& screen);
    rt::Runtime& runtime() { return session_->runtime(); }
    // One content frame. A fly-in that has landed is sent off again first.
    void frame();

  private:
    void startFlight();

    const Screen& screen_;
    std::unique_ptr<tour::GameSession> session_;
    int flightFrames_ = 0;
};

}  // namespace bench
