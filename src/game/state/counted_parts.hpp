// The three items held as one entry with a part counter: pieces, sticks and ladder ropes. Each
// row names the game state fields of its parts; the root clip's operations for the item keep
// their names as texts of the row (the inventory's helpers take the row itself).
#pragma once

#include <array>
#include <string_view>

#include "game/state/my_var.hpp"

namespace game {

struct CountedItem {
    int id;
    int MyVar::*count;          // parts held in the bar
    int MyVar::*hitCount;       // parts placed
    FlagArray MyVar::*takeArr;  // parts taken from the scenes
    FlagArray MyVar::*hitArr;
    int parts;
    bool MyVar::*done;                // all parts placed
    std::string_view partPrefix;      // the placed parts' pictures: prefix + 1..parts
    int MyVar::*takeCount = nullptr;  // parts taken so far, never lowered (ladder ropes only)
    std::string_view showCount = {};  // PtextFun: the counter on the item's icon
    std::string_view countOut = {};   // PieceCountFun1: one part lifted for a drag
    std::string_view countBack = {};  // PieceCountFun2: the lifted part given back
    std::string_view zoomIn = {};     // PieceStartFun1: a further part taken
    std::string_view takeFn = {};     // PieceTakeFun: a placed part leaves the bar
};

const std::array<CountedItem, 3>& countedItems();
// The row of `id`, or nullptr when it is not a counted item.
const CountedItem* countedItem(int id);

// The parts each counted item holds by its flags: taken less placed. A part lifted for a drag
// is still held by this count, so a save made during the drag keeps it.
int heldParts(const MyVar& state, const CountedItem& item);

}  // namespace game
