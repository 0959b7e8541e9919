// What the root clip, the screens and the shell's scripted clips name in the content: the root's
// frames and labels, the instances the code reaches on the frames where it reaches them, and
// the frames and children of the shell's clip classes.
#pragma once

#include <vector>

#include "game/scene/kit/clip_needs.hpp"

namespace game {

std::vector<kit::ClipNeeds> shellClipNeeds();

}  // namespace game
