// The rows of the conventional clips, one function per scene or place.
#pragma once

#include <vector>

#include "game/scene/kit/clip_row.hpp"

namespace game::rows {

// Things lying openly in the scene clips, and the close-ups with nothing to do but take.
std::vector<kit::ClipRow> openPickUps();

// Close-up contents opened by door steps, and the plain door of view mv8.
std::vector<kit::ClipRow> doors();

// The view clips and miniatures that show those contents in the scenes.
std::vector<kit::ClipRow> doorViews();

// Items that open in the examine panel, and their inventory icons.
std::vector<kit::ClipRow> panelDoors();

// The final door, whose opening ends the game.
std::vector<kit::ClipRow> finalDoor();

// The clips that take several parts: ladder, pieces board, crowbars, bucket and pump; the wood
// pile's miniature.
std::vector<kit::ClipRow> placementPuzzles();

// Close-up contents revealed by one or two uses of an item, and the ladder target.
std::vector<kit::ClipRow> stepContents();

// The close-up views that animate themselves and end as part of the scene.
std::vector<kit::ClipRow> selfAnimatingViews();

// The examine-panel contents of the items worked on in the panel.
std::vector<kit::ClipRow> panelContents();

// The view clips that show a miniature of their close-up, and the self-restoring miniatures.
std::vector<kit::ClipRow> miniatures();

// The icon state scripts of the items worked on in the examine panel.
std::vector<kit::ClipRow> itemIcons();

}  // namespace game::rows
