// A sequence of tweens, pauses and calls on one display object, run one after another. It
// belongs to its object: once the object is destroyed no further step runs.
#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "runtime/display_object.hpp"
#include "runtime/tween.hpp"

namespace rt {

class SequenceHandle {
  public:
    SequenceHandle() = default;
    bool running() const;
    void stop();

  private:
    friend class Sequence;
    struct State;
    explicit SequenceHandle(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
};

class Sequence {
  public:
    explicit Sequence(const DisplayPtr& owner) : owner_(owner) {}

    Sequence& tween(double seconds, TweenTo values, Ease ease = Ease::QuadOut);
    Sequence& pause(double ms);
    Sequence& call(std::function<void()> action);
    // Runs the steps from the first; calls run at once, tweens and pauses wait.
    SequenceHandle start();

  private:
    struct TweenStep {
        double seconds;
        TweenTo values;
        Ease ease;
    };
    struct PauseStep {
        double ms;
    };
    using Step = std::variant<TweenStep, PauseStep, std::function<void()>>;
    friend struct SequenceHandle::State;

    DisplayPtr owner_;
    std::vector<Step> steps_;
};

}  // namespace rt
