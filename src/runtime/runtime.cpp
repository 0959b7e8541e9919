/*
 * Drives the display tree through time. After start has built the root clip, advance interleaves
 * clock events with content frames, and drawListInto flattens the tree as it then stands. A frame
 * moves the clips first, then the tweens, and last frees the objects parked in removed_. Without a
 * root, frames still count and draw lists come out empty.
 */
#include "runtime/runtime.hpp"

#include <stdexcept>

namespace rt {

Runtime::Runtime(SymbolLibrary library, ClassRegistry classes, LogSink log)
    : library_(std::move(library)),
      classes_(std::move(classes)),
      log_(std::move(log)),
      stage_(*this) {}

Runtime::~Runtime() {
    // Clips hold references into the library and the clock: let them go first.
    root_.reset();
    removed_.clear();
}

void Runtime::start(std::string_view rootSymbol) {
    const Symbol* symbol = this->symbol(rootSymbol);
    if (!symbol) throw std::runtime_error("no root symbol named " + std::string(rootSymbol));
    root_ = createClip(*symbol);
    root_->setName("root");
    root_->enterFirstFrame();
}

Clock::EventId Runtime::delay(const DisplayPtr& owner, double ms, std::function<void()> action) {
    Handle<DisplayObject> alive = owner;
    return clock_.schedule(clock_.now() + Clock::fromMs(ms), [alive, action = std::move(action)] {
        if (alive) action();
    });
}

void Runtime::advance(Clock::Ticks ticks) {
    const Clock::Ticks until = clock_.now() + ticks;
    while (true) {
        const auto due = clock_.nextDue();
        // The strict comparison lets a frame win a tie: with the next frame at tick 100 and events
        // at 90 and 100, the order is 90, frame, 100. The next due time is read afresh on each
        // turn, since an event may schedule another.
        if (due && *due <= until && *due < nextFrameAt_) {
            clock_.runNext(until);
            continue;
        }
        if (nextFrameAt_ > until) break;
        clock_.moveTo(nextFrameAt_);
        nextFrameAt_ += Clock::kTicksPerFrame;
        runFrame();
    }
    clock_.moveTo(until);
    releaseRemoved();
}

void Runtime::runFrame() {
    ++framesRun_;
    if (root_) root_->advanceFrame();
    tweens_.advanceFrame();
    releaseRemoved();
}

void Runtime::releaseRemoved() {
    // Freeing a tree may remove more (an owner's parts): until nothing is left.
    while (!removed_.empty()) {
        // Swapped out first, so that a destructor that parks more objects appends to removed_ and
        // not to the vector being destroyed.
        std::vector<DisplayPtr> freeing;
        freeing.swap(removed_);
    }
}

DrawList Runtime::drawList() const {
    DrawList list;
    drawListInto(list);
    return list;
}

void Runtime::drawListInto(DrawList& out) const {
    out.clear();
    if (root_) root_->collectDraw(out, Matrix{}, 1.0);
}

const Symbol* Runtime::symbol(std::string_view name) const {
    auto it = library_.find(name);
    return it == library_.end() ? nullptr : it->second.get();
}

ClipPtr Runtime::createClip(const Symbol& symbol) {
    const ClipClass* type = classes_.find(symbol.name);
    if (!type) return std::make_shared<Clip>(*this, symbol);
    ClipPtr clip = type->factory(*this, symbol);
    // Applied after the factory returns, so the registered choice overrides any play or stop made
    // during construction.
    if (type->firstFrame == FirstFrame::Plays) {
        clip->play();
    } else {
        clip->stop();
    }
    return clip;
}

void Runtime::log(std::string_view line) const {
    if (log_) log_(line);
}

}  // namespace rt
