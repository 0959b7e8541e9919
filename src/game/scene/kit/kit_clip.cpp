/*
 * Runs a clip from a row of data: every frame the row lists gets a script that performs its steps
 * in order and gives up as soon as one moves or destroys the clip. Steps read and write the shared
 * game state and act on the clip, its children or the root clip, which is looked up anew for each
 * step. Door and tap-target steps only arm an area, so their jump comes later, from the tap.
 * Scripts and listeners refer to the row without copying it, so the row must outlive the clip.
 */
#include "game/scene/kit/kit_clip.hpp"

#include "game/scene/kit/pick_up.hpp"
#include "game/scene/scene_clip_touch.hpp"
#include "game/shell/ads.hpp"
#include "game/state/overloaded.hpp"
#include "game/use/tools.hpp"
#include "runtime/runtime.hpp"

namespace game::kit {
namespace {

// Arming and disarming must name the same key; doors and plain tap targets share this one.
constexpr const char* kDoorKey = "door";

}  // namespace

KitClip::KitClip(rt::Runtime& runtime, const rt::Symbol& symbol, const ClipRow& row, MyVar& state)
    : rt::Clip(runtime, symbol), state_(state) {
    for (const FrameSteps& frame : row.frames) {
        // Captures the element itself by reference, so the row's frame list must not be altered
        // while the clip exists.
        addFrameScript(frame.frame, [this, &frame] { run(frame); });
    }
}

void KitClip::run(const FrameSteps& frame) {
    // A step may lead to the clip's removal; this reference keeps its members valid for the checks
    // after the step.
    auto keepAlive = shared_from_this();
    for (const Step& step : frame.steps) {
        // If a GoIf ahead of a PickUp jumps away, the pick-up is never armed, because the frame it
        // belongs to has been left.
        if (!perform(step) || destroyed() || currentFrame() != frame.frame) return;
    }
}

bool KitClip::perform(const Step& step) {
    auto root = Ads::of(runtime());
    // Without a root clip no step runs, not even a plain stop, and the frame's remaining steps are
    // dropped.
    if (!root) return false;
    const int before = currentFrame();
    std::visit(Overloaded{
                   [&](const Stop&) { stop(); },
                   [&](const Lock&) { root->DisabledFunc(); },
                   [&](const Unlock&) { root->EnabledFunc(); },
                   [&](const Call& c) { c.operation.run(*root); },
                   [&](const ArmViews& a) { root->armViews(*a.scene); },
                   [&](const GoIf& g) {
                       if (!g.when.holds(state_)) return;
                       if (g.play) {
                           gotoAndPlay(g.label);
                       } else {
                           gotoAndStop(g.label);
                       }
                   },
                   [&](const Returns& r) {
                       if (!r.step.isSet(state_) || r.once.isSet(state_)) return;
                       // Set ahead of the hand-back, so entering the frame again finds `once` set
                       // and does not return the tool twice.
                       r.once.set(state_);
                       handBackTool(*root, *r.handBack);
                   },
                   [&](const SetFlag& s) { s.flag.set(state_); },
                   [&](const SetIcon& i) { root->setIconFrame(i.item, i.frame); },
                   [&](const ShowIf& s) {
                       if (auto child = findPath(s.child)) child->setVisible(s.when.holds(state_));
                   },
                   [&](const HideIf& h) {
                       if (!h.when.holds(state_)) return;
                       if (auto child = findPath(h.child)) child->setVisible(false);
                   },
                   [&](const ChildAt& c) {
                       if (!c.when.holds(state_)) return;
                       if (auto child = std::dynamic_pointer_cast<rt::Clip>(findPath(c.child))) {
                           child->gotoAndStop(c.frame);
                       }
                   },
                   [&](const Door& d) {
                       if (state_.OpenArr.is(d.k)) {
                           gotoAndStop(d.opened);
                       } else {
                           armDoor(d);
                       }
                   },
                   [&](const TapTo& t) {
                       armOneTap(findPath(t.instance), [this, &t] { gotoAndStop(t.label); });
                   },
                   [&](const Give& g) {
                       if (!g.when.holds(state_)) return;
                       for (const FlagRef& flag : g.sets) flag.set(state_);
                       root->subtakeInv(g.item);
                   },
                   [&](const PickUp& p) { pickUpStep(*this, state_, p); },
               },
               step);
    // A jump to the frame the clip is already on does not count as a move, so the following steps
    // still run.
    return !destroyed() && currentFrame() == before;
}

void KitClip::armDoor(const Door& door) {
    armOneTap(childByName("open" + std::to_string(door.k) + "door"), [this, &door] {
        // Recorded before the jump, so steps on the frame it lands on already find the door open.
        // For k = 3 the area is "open3door".
        state_.OpenArr.set(door.k);
        if (door.playFrom.empty()) {
            gotoAndStop(door.opened);
        } else {
            gotoAndPlay(door.playFrom);
        }
    });
}

void KitClip::armOneTap(const rt::DisplayPtr& area, std::function<void()> onTap) {
    if (!area) return;
    // The listener keeps a handle that must be locked, not a shared pointer, so the area does not
    // hold itself alive through its own listener.
    rt::Handle<rt::DisplayObject> handle(area);
    armTap(*area, kDoorKey, [handle, onTap = std::move(onTap)] {
        if (auto tapped = handle.lock()) disarmTap(*tapped, kDoorKey);
        onTap();
    });
}

}  // namespace game::kit
