// Items that open in the examine panel (a flap, a bag, a scroll, the cap of a can), and their
// inventory icons, which keep the opened look once the item was opened.
#include "game/scene/rows/rows.hpp"

namespace game::rows {

using namespace kit;

namespace {

// The item clip md<id>: its icon state clip shows the opened item once its door is open.
ClipRow openedIcon(std::string_view className, const char* doorFlag) {
    return {className,
            {{1, {Stop{}, ChildAt{.child = "bb", .frame = 2, .when = doorFlag}}}, {2, {Stop{}}}}};
}

}  // namespace

std::vector<ClipRow> panelDoors() {
    return {
        // Item 65: its flap hides a clue, shown every time the opened item is.
        {"Symbol105_102",
         {{1, {Stop{}, Door{.k = 1, .opened = "a2"}}},
          {2, {Stop{}, SetFlag{"SymbolClue1"}, SetIcon{.item = 65, .frame = 2}}}}},
        // Item 19: the scroll unrolled shows the second clue.
        {"Symbol111_109",
         {{1, {Stop{}, Door{.k = 9, .opened = "a2"}}},
          {2, {Stop{}, SetFlag{"SymbolClue2"}, SetIcon{.item = 19, .frame = 2}}}}},
        // Item 18: the bag holds the scroll; taking it uses the bag up.
        {"Symbol98_81",
         {{1, {Stop{}, Door{.k = 8, .opened = "a2"}}},
          {2,
           {Stop{}, PickUp{.instance = "scroll1",
                           .item = 19,
                           .taken = "scroll1Num",
                           .takeFn = TakeFn{.name = "Bag1TakeFun", .item = 18},
                           .icon = SetIcon{.item = 18, .frame = 2}}}}}},
        // Item 25: the can holds a second can; taking it uses the first one up.
        {"Symbol109_104",
         {{1, {Stop{}, Door{.k = 11, .opened = "a2"}}},
          {2,
           {Stop{}, PickUp{.instance = "petrolcan2",
                           .item = 26,
                           .taken = "PetrolcanTakeArr[2]",
                           .takeFn = TakeFn{.name = "Petrolcan1TakeFun", .item = 25},
                           .icon = SetIcon{.item = 25, .frame = 2}}}}}},
        openedIcon("gkgjkgjk_151", "OpenArr[1]"),
        openedIcon("Symbol187_183", "OpenArr[9]"),
        openedIcon("Symbol186_181", "OpenArr[8]"),
        openedIcon("Symbol213_195", "OpenArr[11]"),
    };
}

}  // namespace game::rows
