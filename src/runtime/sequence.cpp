/*
 * Plays queued tweens, pauses and calls in order on one object. start() moves the steps into a
 * shared State, whose runOn() works through them until a tween or pause has to wait; the callback
 * given to that wait holds the State and calls runOn() again. Handles hold the State only weakly,
 * so pending callbacks are what keep it alive.
 */
#include "runtime/sequence.hpp"

#include "runtime/runtime.hpp"

namespace rt {

struct SequenceHandle::State : std::enable_shared_from_this<SequenceHandle::State> {
    Handle<DisplayObject> owner;
    std::vector<Sequence::Step> steps;
    std::size_t next = 0;
    bool stopped = false;
    TweenHandle tween;

    // Runs calls until a tween or a pause has to wait; it resumes this when it ends.
    void runOn() {
        while (!stopped && next < steps.size()) {
            // Locked again for each step, because a call may have destroyed the owner.
            auto target = owner.lock();
            if (!target) break;
            // next moves on before the step runs, so a callback re-entering runOn() continues with
            // the following step.
            Sequence::Step& step = steps[next++];
            if (auto* call = std::get_if<std::function<void()>>(&step)) {
                auto action = *call;
                action();
            } else if (auto* t = std::get_if<Sequence::TweenStep>(&step)) {
                tween =
                    target->runtime().tweens().to(target, t->seconds, t->values, t->ease,
                                                  [self = shared_from_this()] { self->runOn(); });
                return;
            } else {
                const auto& pause = std::get<Sequence::PauseStep>(step);
                target->delay(pause.ms, [self = shared_from_this()] { self->runOn(); });
                return;
            }
        }
        stopped = true;
    }
};

bool SequenceHandle::running() const {
    auto state = state_.lock();
    return state && !state->stopped;
}

void SequenceHandle::stop() {
    if (auto state = state_.lock()) {
        // A pending pause is not cancelled; its callback finds this flag set and runs no step.
        state->stopped = true;
        state->tween.stop();
    }
}

Sequence& Sequence::tween(double seconds, TweenTo values, Ease ease) {
    steps_.emplace_back(TweenStep{seconds, values, ease});
    return *this;
}

Sequence& Sequence::pause(double ms) {
    steps_.emplace_back(PauseStep{ms});
    return *this;
}

Sequence& Sequence::call(std::function<void()> action) {
    steps_.emplace_back(std::move(action));
    return *this;
}

SequenceHandle Sequence::start() {
    auto state = std::make_shared<SequenceHandle::State>();
    state->owner = owner_;
    state->steps = std::move(steps_);
    SequenceHandle handle{state};
    // Leading calls run in here, before the caller has the handle.
    state->runOn();
    return handle;
}

}  // namespace rt
