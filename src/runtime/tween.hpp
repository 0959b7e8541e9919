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

class Tweens {
  public:
    // Moves `target` to the given values over `seconds`. A property already being tweened on
    // the same target is taken over by the new tween. `onComplete` runs at the end unless the
    // target is gone by then.
    void to(const DisplayPtr& target, double seconds, TweenTo values, Ease ease = Ease::QuadOut,
            std::function<void()> onComplete = {});
    // One displayed frame.
    void advanceFrame();
    int active() const { return static_cast<int>(tweens_.size()); }

  private:
    struct Track {
        int property = 0;  // index into the property table
        double from = 0;
        double to = 0;
    };
    struct Tween {
        Handle<DisplayObject> target;
        const DisplayObject* key = nullptr;
        Clock::Ticks duration = 0;
        Clock::Ticks elapsed = 0;
        Ease ease = Ease::QuadOut;
        std::vector<Track> tracks;
        std::function<void()> onComplete;
    };
    static void apply(DisplayObject& object, const Tween& tween, double eased);
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace rt
