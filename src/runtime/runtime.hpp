// The runtime: content library, clip classes, the clock, tweens, the stage and the root clip.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/class_registry.hpp"
#include "runtime/clip.hpp"
#include "runtime/clock.hpp"
#include "runtime/draw_list.hpp"
#include "runtime/stage.hpp"
#include "runtime/symbol.hpp"
#include "runtime/tween.hpp"

namespace rt {

class Runtime {
  public:
    using LogSink = std::function<void(std::string_view)>;

    Runtime(SymbolLibrary library, ClassRegistry classes, LogSink log = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Makes the root clip from its symbol and builds its frame 1.
    void start(std::string_view rootSymbol);
    ClipPtr root() const { return root_; }

    Clock& clock() { return clock_; }
    Tweens& tweens() { return tweens_; }
    Stage& stage() { return stage_; }
    const Stage& stage() const { return stage_; }

    // A one-shot delay on the runtime's clock that belongs to `owner`: once the owner is
    // destroyed the action never runs.
    Clock::EventId delay(const DisplayPtr& owner, double ms, std::function<void()> action);

    // Advances time: content frames at 60 per second, timers, delays and tweens, in time
    // order. A frame due at the same moment as an event runs first, so whatever the event
    // changes is shown on the next frame (a clip sent to frame 2 by a delay shows frame 2).
    void advance(Clock::Ticks ticks);
    void advanceMs(double ms) { advance(Clock::fromMs(ms)); }
    void advanceFrames(int frames) { advance(Clock::kTicksPerFrame * frames); }
    std::int64_t framesRun() const { return framesRun_; }

    DrawList drawList() const;
    // The same into `out`, which keeps its memory from frame to frame.
    void drawListInto(DrawList& out) const;

    // An object just removed from the display list, kept until the frame (or the stretch of
    // time being run) is over: code still running on it or walking past it needs no reference
    // of its own. Handles to it already read empty.
    void keepUntilFrameEnds(DisplayPtr removed) { removed_.push_back(std::move(removed)); }

    const Symbol* symbol(std::string_view name) const;
    const SymbolLibrary& library() const { return library_; }
    const ClassRegistry& classes() const { return classes_; }
    ClipPtr createClip(const Symbol& symbol);
    void log(std::string_view line) const;

  private:
    void runFrame();
    void releaseRemoved();

    SymbolLibrary library_;
    ClassRegistry classes_;
    LogSink log_;
    Clock clock_;
    Tweens tweens_;
    Stage stage_;
    ClipPtr root_;
    std::vector<DisplayPtr> removed_;
    Clock::Ticks nextFrameAt_ = Clock::kTicksPerFrame;
    std::int64_t framesRun_ = 0;
};

}  // namespace rt
