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

// Registers each class under its class name. Throws rt::ContentError listing every frame,
// label or child that `library` lacks. The clips read and write `state`.
void registerLockAndPuzzleClips(rt::ClassRegistry& classes, const rt::SymbolLibrary& library,
                                MyVar& state);

}  // namespace game
