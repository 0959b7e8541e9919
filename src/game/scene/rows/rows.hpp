// The rows of the conventional clips, one function per scene or place.
#pragma once

#include <vector>

#include "game/scene/kit/clip_row.hpp"

namespace game::rows {

// Things lying openly in the scene clips, and the close-ups with nothing to do but take.
std::vector<kit::ClipRow> openPickUps();

}  // namespace game::rows
