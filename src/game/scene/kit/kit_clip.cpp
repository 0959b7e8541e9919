#include "game/scene/kit/kit_clip.hpp"

#include "game/inventory/counted_items.hpp"
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"

namespace game::kit {
namespace {

constexpr const char* kTakeKey = "take";
constexpr const char* kDoorKey = "door";

template <class... F>
struct Visit : F... {
    using F::operator()...;
};

void setIcon(Ads& root, const SetIcon& icon) {
    auto bb = std::dynamic_pointer_cast<rt::Clip>(
        root.findPath("pannals.content.md" + std::to_string(icon.item) + ".bb"));
    if (bb) bb->gotoAndStop(icon.frame);
}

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

}  // namespace

KitClip::KitClip(rt::Runtime& runtime, const rt::Symbol& symbol, const ClipRow& row)
    : rt::Clip(runtime, symbol) {
    for (const FrameSteps& frame : row.frames) {
        addFrameScript(frame.frame, [this, &frame] { run(frame); });
    }
}

void KitClip::run(const FrameSteps& frame) {
    auto keepAlive = shared_from_this();
    for (const Step& step : frame.steps) {
        if (!perform(step) || destroyed() || currentFrame() != frame.frame) return;
    }
}

bool KitClip::perform(const Step& step) {
    auto root = Ads::of(runtime());
    if (!root) return false;
    const int before = currentFrame();
    std::visit(Visit{
                   [&](const Stop&) { stop(); },
                   [&](const Lock&) { root->DisabledFunc(); },
                   [&](const Unlock&) { root->EnabledFunc(); },
                   [&](const Call& c) { ((*root).*c.fn)(); },
                   [&](const GoIf& g) {
                       if (!g.when.holds()) return;
                       if (g.play) {
                           gotoAndPlay(g.label);
                       } else {
                           gotoAndStop(g.label);
                       }
                   },
                   [&](const Returns& r) {
                       if (!r.step.isSet() || r.once.isSet()) return;
                       r.once.set();
                       ((*root).*r.fn)();
                   },
                   [&](const SetFlag& s) { s.flag.set(); },
                   [&](const SetIcon& i) { setIcon(*root, i); },
                   [&](const ShowIf& s) {
                       if (auto child = findPath(s.child)) child->setVisible(s.when.holds());
                   },
                   [&](const HideIf& h) {
                       if (!h.when.holds()) return;
                       if (auto child = findPath(h.child)) child->setVisible(false);
                   },
                   [&](const ChildAt& c) {
                       if (!c.when.holds()) return;
                       if (auto child = std::dynamic_pointer_cast<rt::Clip>(findPath(c.child))) {
                           child->gotoAndStop(c.frame);
                       }
                   },
                   [&](const Door& d) {
                       if (MyVar::OpenArr.is(d.k)) {
                           gotoAndStop(d.opened);
                       } else {
                           armDoor(d);
                       }
                   },
                   [&](const Give& g) {
                       if (!g.when.holds()) return;
                       for (const FlagRef& flag : g.sets) flag.set();
                       root->subtakeInv(g.item);
                   },
                   [&](const PickUp& p) {
                       if (!p.taken.isSet()) {
                           arm(p);
                       } else if (!p.takenLabel.empty()) {
                           gotoAndStop(p.takenLabel);
                       } else if (auto thing = findPath(p.instance)) {
                           thing->setVisible(false);
                       }
                   },
               },
               step);
    return !destroyed() && currentFrame() == before;
}

void KitClip::arm(const PickUp& pickUp) {
    auto thing = findPath(pickUp.instance);
    if (!thing) return;
    thing->setButtonLook(true);
    if (pickUp.icon) {
        if (auto root = Ads::of(runtime())) setIcon(*root, *pickUp.icon);
    }
    thing->addTouchListener(touchOf(pickUp.by), kTakeKey,
                            [this, &pickUp](const rt::TouchEvent&) { take(pickUp); });
}

void KitClip::take(const PickUp& pickUp) {
    auto root = Ads::of(runtime());
    auto thing = findPath(pickUp.instance);
    if (!root || !thing) return;
    auto keepAlive = shared_from_this();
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
    if (!pickUp.takenLabel.empty() && !destroyed()) gotoAndStop(pickUp.takenLabel);
}

void KitClip::armDoor(const Door& door) {
    auto area = childByName("open" + std::to_string(door.k) + "door");
    if (!area) return;
    area->setButtonLook(true);
    area->addTouchListener(rt::TouchKind::Tap, kDoorKey, [this, &door](const rt::TouchEvent& e) {
        MyVar::OpenArr.set(door.k);
        e.currentTarget->removeTouchListener(rt::TouchKind::Tap, kDoorKey);
        e.currentTarget->setButtonLook(false);
        if (door.playFrom.empty()) {
            gotoAndStop(door.opened);
        } else {
            gotoAndPlay(door.playFrom);
        }
    });
}

}  // namespace game::kit
