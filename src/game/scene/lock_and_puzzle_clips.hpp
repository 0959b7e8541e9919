// The clip classes of the code locks, the rotation path puzzle and the wood pile.
#pragma once

#include <vector>

#include "game/scene/kit/clip_needs.hpp"
#include "game/state/my_var.hpp"
#include "runtime/class_registry.hpp"
#include "runtime/symbol.hpp"

namespace game {

// What each of these classes expects of its symbol in the content.
std::vector<kit::ClipNeeds> lockAndPuzzleClipNeeds();

// Registers each class under its class name. The clips read and write `state`.
void registerLockAndPuzzleClips(rt::ClassRegistry& classes, MyVar& state);

}  // namespace game
