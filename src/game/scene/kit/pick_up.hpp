// The pick-up step: a thing once taken is hidden (or its clip goes to the taken label); a thing
// still there is armed, and taking it runs the steps of a pick-up.
#pragma once

#include "game/scene/kit/clip_row.hpp"
#include "game/shell/root_link.hpp"
#include "game/state/my_var.hpp"
#include "runtime/clip.hpp"

namespace game::kit {

void pickUpStep(rt::Clip& owner, Ads& root, MyVar& state, const PickUp& pickUp);

}  // namespace game::kit
