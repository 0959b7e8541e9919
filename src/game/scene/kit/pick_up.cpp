/*
 * Decides on each entry to a frame whether a thing is gone or still lies there, and arms it in the
 * second case. The touch then records the taking in the game state, removes the thing from view
 * and passes the item to the root clip, either whole or as one part of a counted item. The flags
 * are what later visits go by.
 */
#include "game/scene/kit/pick_up.hpp"

#include "game/shell/ads.hpp"
#include "game/state/counted_parts.hpp"
#include "game/use/take_function.hpp"
#include "runtime/runtime.hpp"

namespace game::kit {
namespace {

constexpr const char* kTakeKey = "take";

// Used for both adding and removing the listener, so the two name the same kind of touch.
rt::TouchKind touchOf(TakenBy by) {
    return by == TakenBy::Press ? rt::TouchKind::Press : rt::TouchKind::Tap;
}

// A further part of a counted item: the counter rises; the first part held enters the bar.
void addPart(Ads& root, MyVar& state, const CountedItem& item) {
    if (item.takeCount) ++(state.*item.takeCount);
    int& count = state.*item.count;
    // From 0 the count becomes 1 and the item enters the bar; from 1 it becomes 2 and only the
    // part is zoomed in. The count rises before the root is called.
    if (count <= 0) {
        ++count;
        root.showPartCount(item);
        root.subtakeInv(item.id);
    } else {
        ++count;
        root.zoomInPart(item);
    }
}

void take(rt::Clip& owner, Ads& root, MyVar& state, const PickUp& pickUp) {
    auto thing = owner.findPath(pickUp.instance);
    if (!thing) return;
    auto keepAlive = owner.shared_from_this();
    // Set first, so conditions in `alsoSet` see the thing as taken; each also sees flags set by
    // earlier entries.
    pickUp.taken.set(state);
    for (const SetOnTake& also : pickUp.alsoSet) {
        if (also.when.holds(state)) also.flag.set(state);
    }
    if (pickUp.takeFn) runTakeFn(root, *pickUp.takeFn);
    thing->setButtonLook(false);
    thing->setVisible(false);
    thing->removeTouchListener(touchOf(pickUp.by), kTakeKey);
    if (const CountedItem* counted = countedItem(pickUp.item)) {
        addPart(root, state, *counted);
    } else {
        root.subtakeInv(pickUp.item);
    }
    if (!pickUp.takenLabel.empty() && !owner.destroyed()) owner.gotoAndStop(pickUp.takenLabel);
}

}  // namespace

void pickUpStep(rt::Clip& owner, Ads& root, MyVar& state, const PickUp& pickUp) {
    if (pickUp.taken.isSet(state)) {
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
    if (pickUp.icon) root.setIconFrame(pickUp.icon->item, pickUp.icon->frame);
    rt::Handle<rt::Clip> clip = std::static_pointer_cast<rt::Clip>(owner.shared_from_this());
    // The row entry is copied into the listener, while root and state are references and must
    // outlive it.
    thing->addTouchListener(touchOf(pickUp.by), kTakeKey,
                            [clip, &root, &state, pickUp](const rt::TouchEvent&) {
                                if (auto alive = clip.lock()) take(*alive, root, state, pickUp);
                            });
}

}  // namespace game::kit
