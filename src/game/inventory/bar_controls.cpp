#include "game/inventory/bar_controls.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "game/shell/ads.hpp"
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

void BarControls::arm(Ads& root) {
    auto bar = root.childByName(root::pannals);
    if (!bar) return;
    for (const Arrow& a : kArrows) {
        auto arrow = bar->childByName(a.name);
        if (!arrow) continue;
        arrow->setButtonLook(true);
        arrow->addTouchListener(rt::TouchKind::Press, "scroll",
                                [this, &root, direction = a.direction](const rt::TouchEvent& e) {
                                    pressArrow(root, e.currentTarget, direction);
                                });
    }
    bar->addTouchListener(rt::TouchKind::Press, std::string(kSwipeKey),
                          [this, &root](const rt::TouchEvent& e) { beginSwipe(root, e); });
    root.runtime().stage().addWheelListener(
        std::string(kWheelKey),
        [this, &root](rt::Point at, double steps) { turnWheel(root, at, steps); });
}

void BarControls::pressArrow(Ads& root, const rt::DisplayPtr& arrow, int direction) {
    root.barView().scrollBy(direction * InventoryBarView::kPageRows, root.itemCount());
    holdArrow(root, arrow, direction, ++arrowPresses_, kHoldMs);
}

// After `ms`, the arrow scrolls on while the finger that pressed it stays down on it.
void BarControls::holdArrow(Ads& root, const rt::DisplayPtr& arrow, int direction, int press,
                            double ms) {
    arrow->delay(
        ms, [this, &root, handle = rt::Handle<rt::DisplayObject>(arrow), direction, press] {
            auto held = handle.lock();
            rt::Stage& stage = root.runtime().stage();
            if (!held || press != arrowPresses_ || !stage.touchDown()) return;
            if (!within(stage.hitTest(stage.pointer()).get(), *held)) return;
            root.barView().scrollBy(direction * InventoryBarView::kPageRows, root.itemCount());
            holdArrow(root, held, direction, press, kRepeatMs);
        });
}

void BarControls::beginSwipe(Ads& root, const rt::TouchEvent& event) {
    for (const rt::DisplayObject* at = event.target.get(); at; at = at->parent()) {
        if (isArrow(*at)) return;  // an arrow scrolls by its own press
    }
    InventoryBarView& view = root.barView();
    rt::Stage& stage = root.runtime().stage();
    stoppedGlide_ = view.stopGlide();
    swipe_.begin(event.stagePoint, root.runtime().clock().nowMs(), view.offset(),
                 InventoryBarView::maxOffset(root.itemCount()));
    stage.addMoveListener(std::string(kSwipeKey),
                          [this, &root](rt::Point at) { moveSwipe(root, at); });
    stage.addReleaseListener(std::string(kSwipeKey),
                             [this, &root](rt::Point at) { endSwipe(root, at); });
}

void BarControls::moveSwipe(Ads& root, rt::Point at) {
    InventoryBarView& view = root.barView();
    const BarSwipe::Mode before = swipe_.mode();
    switch (swipe_.move(at, view.withinWidth(at), root.runtime().clock().nowMs())) {
        case BarSwipe::Mode::Scrolling:
            // Dropped on the bar, the item could only have failed: it goes back at once.
            if (before == BarSwipe::Mode::Undecided &&
                root.runtime().stage().hasReleaseListener("hitfunscheck")) {
                root.putBackLiftedItem();
            }
            view.follow(swipe_.offset(), root.itemCount());
            break;
        case BarSwipe::Mode::Idle:
            stopFollowing(root);
            break;
        case BarSwipe::Mode::Undecided:
            break;
    }
}

void BarControls::endSwipe(Ads& root, rt::Point at) {
    if (swipe_.mode() == BarSwipe::Mode::Scrolling) {
        root.barView().settle(swipe_.release(at, root.runtime().clock().nowMs()), root.itemCount());
        stoppedGlide_ = false;
    }
    stopFollowing(root);
}

// The touch is no scroll (or no longer one): the bar stops following it, and slots the press
// stopped between rows go on to the nearest.
void BarControls::stopFollowing(Ads& root) {
    swipe_.cancel();
    rt::Stage& stage = root.runtime().stage();
    stage.removeMoveListener(kSwipeKey);
    stage.removeReleaseListener(kSwipeKey);
    if (stoppedGlide_) root.barView().settle(root.barView().offset(), root.itemCount());
    stoppedGlide_ = false;
}

void BarControls::turnWheel(Ads& root, rt::Point at, double steps) {
    InventoryBarView& view = root.barView();
    if (root.runtime().stage().touchDown() || !view.contains(at)) return;
    // A notch away from the player shows the rows above.
    view.scrollBy(-static_cast<int>(std::lround(steps)), root.itemCount());
}

}  // namespace game
