// What a touch that begins on the inventory bar turns into: a scroll of the bar when it moves
// along the bar before it leaves it, otherwise whatever the press began (an item drag). While
// it scrolls, the slots follow the finger; released, a flick carries them on a little.
#pragma once

#include <deque>

#include "runtime/geometry.hpp"

namespace game {

class BarSwipe {
  public:
    enum class Mode {
        Idle,       // no touch followed: the press was not on the bar, or it is an item drag
        Undecided,  // the finger has not yet moved far enough to tell
        Scrolling,  // the finger scrolls the bar
    };

    // A press at `at`, the slots scrolled by `offset` out of at most `maxOffset`.
    void begin(rt::Point at, double nowMs, double offset, double maxOffset);
    // A move to `at`; `onBar`: whether the point is still within the bar's width (it has not
    // left the bar sideways). Returns the mode after it.
    Mode move(rt::Point at, bool onBar, double nowMs);
    // The release at `at`, the end of a scroll: the offset the slots carry on to, before they
    // settle on a row. Idle afterwards.
    double release(rt::Point at, double nowMs);
    void cancel() { mode_ = Mode::Idle; }

    Mode mode() const { return mode_; }
    // The slots' offset as the finger holds it, within 0..maxOffset.
    double offset() const { return offset_; }

  private:
    struct Sample {
        double ms;
        double y;
    };
    void follow(rt::Point at, double nowMs);
    // The finger's speed along the bar over the last moments, in units per ms (down positive).
    double speed(double nowMs) const;

    Mode mode_ = Mode::Idle;
    rt::Point pressed_;
    double lastY_ = 0;
    double offset_ = 0;
    double maxOffset_ = 0;
    std::deque<Sample> samples_;
};

}  // namespace game
