#include "game/inventory/bar_controls.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "game/inventory/drag_session.hpp"
#include "game/shell/root_children.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr std::string_view kSwipeKey = "barswipe";
constexpr std::string_view kWheelKey = "barwheel";
// A held arrow scrolls again after this long, and then at this pace.
constexpr double kHoldMs = 500;
constexpr double kRepeatMs = 250;

// The bar's arrows and the way each scrolls (towards the first row or the last).
struct Arrow {
    std::string_view name;
    int direction;
};
constexpr Arrow kArrows[] = {{root::pannals_bar_up.child, -1}, {root::pannals_bar_down.child, 1}};

bool isArrow(const rt::DisplayObject& object) {
    return std::any_of(std::begin(kArrows), std::end(kArrows),
                       [&](const Arrow& a) { return object.name() == a.name; });
}

// Whether `object` is `ancestor` or lies inside it.
bool within(const rt::DisplayObject* object, const rt::DisplayObject& ancestor) {
    for (; object; object = object->parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

}  // namespace

BarControls::BarControls(rt::Runtime& runtime, InventoryBarView& view, const InventoryFields& items)
    : runtime_(runtime), view_(view), items_(items) {}

void BarControls::arm(const rt::DisplayPtr& bar, DragSession& drag) {
    if (!bar) return;
    for (const Arrow& a : kArrows) {
        auto arrow = bar->childByName(a.name);
        if (!arrow) continue;
        arrow->setButtonLook(true);
        arrow->addTouchListener(rt::TouchKind::Press, "scroll",
                                [this, direction = a.direction](const rt::TouchEvent& e) {
                                    pressArrow(e.currentTarget, direction);
                                });
    }
    bar->addTouchListener(rt::TouchKind::Press, std::string(kSwipeKey),
                          [this, &drag](const rt::TouchEvent& e) { beginSwipe(e, drag); });
    runtime_.stage().addWheelListener(std::string(kWheelKey),
                                      [this](rt::Point at, double steps) { turnWheel(at, steps); });
}

void BarControls::pressArrow(const rt::DisplayPtr& arrow, int direction) {
    view_.scrollBy(direction * InventoryBarView::kPageRows, itemCount());
    holdArrow(arrow, direction, ++arrowPresses_, kHoldMs);
}

// After `ms`, the arrow scrolls on while the finger that pressed it stays down on it.
void BarControls::holdArrow(const rt::DisplayPtr& arrow, int direction, int press, double ms) {
    arrow->delay(ms, [this, handle = rt::Handle<rt::DisplayObject>(arrow), direction, press] {
        auto held = handle.lock();
        rt::Stage& stage = runtime_.stage();
        if (!held || press != arrowPresses_ || !stage.touchDown()) return;
        if (!within(stage.hitTest(stage.pointer()).get(), *held)) return;
        view_.scrollBy(direction * InventoryBarView::kPageRows, itemCount());
        holdArrow(held, direction, press, kRepeatMs);
    });
}

void BarControls::beginSwipe(const rt::TouchEvent& event, DragSession& drag) {
    for (const rt::DisplayObject* at = event.target.get(); at; at = at->parent()) {
        if (isArrow(*at)) return;  // an arrow scrolls by its own press
    }
    rt::Stage& stage = runtime_.stage();
    stoppedGlide_ = view_.stopGlide();
    swipe_.begin(event.stagePoint, runtime_.clock().nowMs(), view_.offset(),
                 InventoryBarView::maxOffset(itemCount()));
    stage.addMoveListener(std::string(kSwipeKey),
                          [this, &drag](rt::Point at) { moveSwipe(at, drag); });
    stage.addReleaseListener(std::string(kSwipeKey), [this](rt::Point at) { endSwipe(at); });
}

void BarControls::moveSwipe(rt::Point at, DragSession& drag) {
    const BarSwipe::Mode before = swipe_.mode();
    switch (swipe_.move(at, view_.withinWidth(at), runtime_.clock().nowMs())) {
        case BarSwipe::Mode::Scrolling:
            // Dropped on the bar, the item could only have failed: it goes back at once.
            if (before == BarSwipe::Mode::Undecided && drag.dropPending()) {
                drag.putBackLiftedItem();
            }
            view_.follow(swipe_.offset(), itemCount());
            break;
        case BarSwipe::Mode::Idle:
            stopFollowing();
            break;
        case BarSwipe::Mode::Undecided:
            break;
    }
}

void BarControls::endSwipe(rt::Point at) {
    if (swipe_.mode() == BarSwipe::Mode::Scrolling) {
        view_.settle(swipe_.release(at, runtime_.clock().nowMs()), itemCount());
        stoppedGlide_ = false;
    }
    stopFollowing();
}

// The touch is no scroll (or no longer one): the bar stops following it, and slots the press
// stopped between rows go on to the nearest.
void BarControls::stopFollowing() {
    swipe_.cancel();
    rt::Stage& stage = runtime_.stage();
    stage.removeMoveListener(kSwipeKey);
    stage.removeReleaseListener(kSwipeKey);
    if (stoppedGlide_) view_.settle(view_.offset(), itemCount());
    stoppedGlide_ = false;
}

void BarControls::turnWheel(rt::Point at, double steps) {
    if (runtime_.stage().touchDown() || !view_.contains(at)) return;
    // A notch away from the player shows the rows above.
    view_.scrollBy(-static_cast<int>(std::lround(steps)), itemCount());
}

}  // namespace game
