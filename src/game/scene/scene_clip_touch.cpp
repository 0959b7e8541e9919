#include "game/scene/scene_clip_touch.hpp"

#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr std::string_view kPickUpKey = "pickUp";

}  // namespace

void lockInput(rt::Runtime& runtime) {
    if (auto root = Ads::of(runtime)) root->DisabledFunc();
}

void unlockInput(rt::Runtime& runtime) {
    if (auto root = Ads::of(runtime)) root->EnabledFunc();
}

void armTap(rt::DisplayObject& target, std::string key, std::function<void()> action) {
    target.setButtonLook(true);
    target.addTouchListener(rt::TouchKind::Tap, std::move(key),
                            [action = std::move(action)](const rt::TouchEvent&) { action(); });
}

void disarmTap(rt::DisplayObject& target, std::string_view key) {
    target.setButtonLook(false);
    target.removeTouchListener(rt::TouchKind::Tap, key);
}

void armPickUp(rt::Clip& owner, const ScenePickUp& pickUp) {
    auto thing = owner.childByName(pickUp.instance);
    if (!thing) return;
    if (pickUp.taken.isSet()) {
        thing->setVisible(false);
        return;
    }
    rt::Handle<rt::DisplayObject> handle(thing);
    armTap(*thing, std::string(kPickUpKey), [&runtime = owner.runtime(), handle, pickUp] {
        auto tapped = handle.lock();
        if (!tapped) return;
        pickUp.taken.set();
        MyVar::FrmArr.set(pickUp.doneView);
        disarmTap(*tapped, kPickUpKey);
        tapped->setVisible(false);
        if (auto root = Ads::of(runtime)) root->subtakeInv(pickUp.item);
    });
}

}  // namespace game
