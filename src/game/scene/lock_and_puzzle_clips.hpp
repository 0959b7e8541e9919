// The clip classes of the code locks, the rotation path puzzle and the wood pile.
#pragma once

#include <vector>

#include "game/scene/kit/clip_needs.hpp"
#include "game/shell/root_link.hpp"
#include "game/state/my_var.hpp"
#include "runtime/class_registry.hpp"
#include "runtime/symbol.hpp"

namespace game {

// What each of these classes expects of its symbol in the content.
std::vector<kit::ClipNeeds> lockAndPuzzleClipNeeds();

// Registers each class under its class name. The clips read and write `state`; those that use
// the root clip are handed the one `root` binds.
void registerLockAndPuzzleClips(rt::ClassRegistry& classes, MyVar& state, const RootLink& root);

}  // namespace game
