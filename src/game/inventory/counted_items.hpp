// The three items held as one entry with a part counter: pieces, sticks and ladder ropes.
#pragma once

#include <array>
#include <string_view>

#include "game/state/my_var.hpp"

namespace game {

class Ads;

struct CountedItem {
    int id;
    int MyVar::*count;          // parts held in the bar
    int MyVar::*hitCount;       // parts placed
    FlagArray MyVar::*takeArr;  // parts taken from the scenes
    FlagArray MyVar::*hitArr;
    int parts;
    bool MyVar::*done;            // all parts placed
    std::string_view partPrefix;  // the placed parts' pictures: prefix + 1..parts
    void (Ads::*showCount)();     // PtextFun, StextFun, LtextFun
    void (Ads::*countOut)();      // one part lifted for a drag
    void (Ads::*countBack)();     // the lifted part given back by a failed drop
    void (Ads::*zoomIn)();        // a further part taken: the short zoom at the centre
    int MyVar::*takeCount;        // parts taken so far, never lowered (ladder ropes only)
};

const std::array<CountedItem, 3>& countedItems();
// The row of `id`, or nullptr when it is not a counted item.
const CountedItem* countedItem(int id);

// The parts each counted item holds by its flags: taken less placed. A part lifted for a drag
// is still held by this count, so a save made during the drag keeps it.
int heldParts(const MyVar& state, const CountedItem& item);

}  // namespace game
