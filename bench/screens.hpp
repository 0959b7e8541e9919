// The game's real screens, each brought up for a benchmark: the splash while it animates, the
// menu, the seven scenes, a close-up, a fly-in over a scene, an item dragged over it, a door
// of a close-up opening and the instructions paging.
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
    bool drag = false;  // an item of the bar held and moved over the screen, a step a frame
    int frames = 0;     // > 0: it animates for this many frames only, so measure no more
    // Tapped once when the screen is reached.
    std::string tapFirst = {};
    // Tapped in turn, one every `every` frames, from the first frame on (the instructions).
    std::vector<std::string> taps = {};
    // A clip played from a label every `every` frames, as a tap on it would (a door).
    std::string replayClip = {};
    std::string replayFrom = {};
    int every = 0;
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
    void startDrag();
    // The screen's taps and replays for this frame.
    void act();

    const Screen& screen_;
    std::unique_ptr<tour::GameSession> session_;
    int flightFrames_ = 0;
    int dragFrames_ = 0;
    int frames_ = 0;
    std::size_t nextTap_ = 0;
};

}  // namespace bench
