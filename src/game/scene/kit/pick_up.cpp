#include "game/scene/kit/pick_up.hpp"

#include "game/inventory/counted_items.hpp"
#include "game/shell/ads.hpp"
#include "runtime/runtime.hpp"

namespace game::kit {
namespace {

constexpr const char* kTakeKey = "take";

rt::TouchKind touchOf(TakenBy by) {
    return by == TakenBy::Press ? rt::TouchKind::Press : rt::TouchKind::Tap;
}

// A further part of a counted item: the counter rises; the first part held enters the bar.
void addPart(Ads& root, const CountedItem& item) {
    if (item.takeCount) ++*item.takeCount;
    if (*item.count <= 0) {
        ++*item.count;
        (root.*item.showCount)();
        root.subtakeInv(item.id);
    } else {
        ++*item.count;
        (root.*item.zoomIn)();
    }
}

void take(rt::Clip& owner, const PickUp& pickUp) {
    auto root = Ads::of(owner.runtime());
    auto thing = owner.findPath(pickUp.instance);
    if (!root || !thing) return;
    auto keepAlive = owner.shared_from_this();
    pickUp.taken.set();
    for (const SetOnTake& also : pickUp.alsoSet) {
        if (also.when.holds()) also.flag.set();
    }
    if (pickUp.takeFn) ((*root).*pickUp.takeFn)();
    thing->setButtonLook(false);
    thing->setVisible(false);
    thing->removeTouchListener(touchOf(pickUp.by), kTakeKey);
    if (const CountedItem* counted = countedItem(pickUp.item)) {
        addPart(*root, *counted);
    } else {
        root->subtakeInv(pickUp.item);
    }
    if (!pickUp.takenLabel.empty() && !owner.destroyed()) owner.gotoAndStop(pickUp.takenLabel);
}

}  // namespace

void pickUpStep(rt::Clip& owner, const PickUp& pickUp) {
    if (pickUp.taken.isSet()) {
        if (!pickUp.takenLabel.empty()) {
            owner.gotoAndStop(pickUp.takenLabel);
        } else if (auto thing = owner.findPath(pickUp.instance)) {
            thing->setVisible(false);
        }
        return;
    }
    auto thing = owner.findPath(pickUp.instance);
    if (!thing) return;
    thing->setButtonLook(true);
    if (pickUp.icon) {
        if (auto root = Ads::of(owner.runtime()))
            root->setIconFrame(pickUp.icon->item, pickUp.icon->frame);
    }
    rt::Handle<rt::Clip> clip = std::static_pointer_cast<rt::Clip>(owner.shared_from_this());
    thing->addTouchListener(touchOf(pickUp.by), kTakeKey, [clip, pickUp](const rt::TouchEvent&) {
        if (auto alive = clip.lock()) take(*alive, pickUp);
    });
}

}  // namespace game::kit
