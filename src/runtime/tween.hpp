// Tweens of display properties that advance with the displayed frames.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/clock.hpp"
#include "runtime/display_object.hpp"
#include "runtime/easing.hpp"

namespace rt {

struct TweenTo {
    std::optional<double> x = {}, y = {}, scaleX = {}, scaleY = {}, rotation = {}, alpha = {};
};

class Tweens;

// A running tween, held weakly: stopping it leaves the target where it is and skips the
// completion; a finished or stopped tween's handle reads as not running.
class TweenHandle {
  public:
    TweenHandle() = default;
    bool running() const;
    void stop();

  private:
    friend class Tweens;
    struct State;
    explicit TweenHandle(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
};

class Tweens {
  public:
    // Moves `target` to the given values over `seconds`. A property already being tweened on
    // the same target is taken over by the new tween. The tween belongs to its target:
    // `onComplete` runs at the end unless the target is gone by then.
    TweenHandle to(const DisplayPtr& target, double seconds, TweenTo values,
                   Ease ease = Ease::QuadOut, std::function<void()> onComplete = {});
    // One displayed frame.
    void advanceFrame();
    int active() const { return static_cast<int>(tweens_.size()); }

  private:
    using Tween = TweenHandle::State;
    static void apply(DisplayObject& object, const Tween& tween, double eased);
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace rt
