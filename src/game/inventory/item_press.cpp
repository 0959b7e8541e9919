// A press on an item in the bar: it opens the examine panel on the item, or lifts the item out
// of the bar and starts dragging its picture. The panel's close button.
#include <string>

#include "game/inventory/counted_items.hpp"
#include "game/inventory/examinable_items.hpp"
#include "game/shell/ads.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

// The panel stays on the root and is only moved between these two positions.
constexpr rt::Point kPanelOpen{0, 0};
constexpr rt::Point kPanelClosed{900, 0};

}  // namespace

// The coomonboo flag turns away a second press while one is being handled. It is set only after
// the clips are found, so an early return cannot leave it set. Opening the panel clears it here,
// but starting a drag leaves it set.
void Ads::pannalscontentclicks(const rt::TouchEvent& event) {
    playSound("Button");
    if (coomonboo) return;
    auto pressed = std::dynamic_pointer_cast<rt::Clip>(event.currentTarget);
    auto proxy = child<rt::Clip>("called");
    auto panel = child<rt::Clip>("panel");
    if (!pressed || !proxy || !panel) return;
    coomonboo = true;
    // Drops the two-letter prefix of the clip name: "md19" gives 19. std::stoi throws if no number
    // follows.
    ans = std::stoi(pressed->name().substr(2));
    anothermov = pressed;
    dummymovieclip = proxy;
    proxy->vars()["id"] = pressed->number("id");
    proxy->gotoAndStop(ans);
    const rt::Point pointer = runtime().stage().pointer();
    valx = pointer.x;
    valy = pointer.y;

    if (const auto frame = examineFrame(ans)) {
        // The panel opens from its resting frame or when it already shows this item. If it shows
        // another item, the press falls through and becomes a drag.
        if (panel->currentFrame() == 1 || panel->currentFrame() == *frame) {
            DragClip = true;
            pressed->gotoAndStop(1);
            panel->setPosition(kPanelOpen.x, kPanelOpen.y);
            panel->gotoAndStop(*frame);
            coomonboo = false;
            return;
        }
    }

    if (const CountedItem* counted = countedItem(ans)) {
        if (state_.*counted->count >= 1) {
            liftPart(*this, *counted);
            // The count is read after liftPart(), so the icon's frame reflects the state that call
            // leaves behind.
            pressed->gotoAndStop(state_.*counted->count <= 0 ? 2 : 1);
        }
    } else {
        pressed->gotoAndStop(2);
    }
    rt::Stage& stage = runtime().stage();
    stage.setPointerVisible(false);
    proxy->setAlpha(1);
    // The proxy follows the pointer, while the pressed clip keeps its slot.
    stage.startDrag(proxy);
    stage.addReleaseListener("hitfunscheck", [this](rt::Point) { hitfunscheck(); });
}

void Ads::btncloserfuns() {
    playSound("Button");
    RemFun();
    DragClip = false;
    auto panel = child<rt::Clip>("panel");
    if (panel) panel->setPosition(kPanelClosed.x, kPanelClosed.y);
    if (auto pressed = std::dynamic_pointer_cast<rt::Clip>(anothermov.lock())) {
        pressed->gotoAndStop(1);
    }
    // Back on frame 1, the panel can open for whichever examinable item is pressed next.
    if (panel) panel->gotoAndStop(1);
}

}  // namespace game
