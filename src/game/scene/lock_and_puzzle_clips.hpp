// The clip classes of the code locks and the rotation path puzzle.
#pragma once

#include <vector>

#include "game/scene/clip_needs.hpp"
#include "runtime/class_registry.hpp"

namespace game {

void registerLockAndPuzzleClips(rt::ClassRegistry& classes);

// What each of these classes expects of its symbol in the content.
std::vector<ClipNeeds> lockAndPuzzleClipNeeds();

}  // namespace game
