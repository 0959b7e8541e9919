// What the bar does with a counted item (state/counted_parts.hpp): its counter shown, a further
// part zoomed at the centre, a part lifted for a drag and given back by a failed drop.
#pragma once

#include "game/state/counted_parts.hpp"

namespace game {

class Ads;

// The part counter on the item's icon; it ends a short zoom, so it also unlocks input.
void showPartCount(Ads& root, const CountedItem& item);
// A further part taken: the picture grows at the centre, shrinks back and vanishes.
void zoomInPart(Ads& root, const CountedItem& item);
// One part off the counter for a drag, and back after a failed drop.
void liftPart(Ads& root, const CountedItem& item);
void giveBackPart(Ads& root, const CountedItem& item);

}  // namespace game
