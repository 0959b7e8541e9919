// Arming and disarming the tappable parts of a scene clip, the pick-up of a thing lying in it,
// and the input lock around its animations.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/state/flag_ref.hpp"
#include "runtime/clip.hpp"

namespace game {

// Button look on and `action` on a tap, registered under `key`.
void armTap(rt::DisplayObject& target, std::string key, std::function<void()> action);
// Button look off and the tap handler under `key` removed.
void disarmTap(rt::DisplayObject& target, std::string_view key);

// The root clip's input lock: DisabledFunc / EnabledFunc.
void lockInput(rt::Runtime& runtime);
void unlockInput(rt::Runtime& runtime);

struct ScenePickUp {
    std::string instance;  // the thing in the clip
    int item;              // item id it adds to the inventory
    FlagRef taken;
    int doneView;  // view-done flag FrmArr[doneView] set by the tap
};

// Hides the pick-up when it was taken; otherwise arms it: a tap sets its taken flag and view-done
// flag, disarms and hides it and flies the item into the inventory bar.
void armPickUp(rt::Clip& owner, const ScenePickUp& pickUp);

}  // namespace game
