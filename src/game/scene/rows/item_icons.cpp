// The inventory icons of items that are worked on in the examine panel: each time the item clip
// rests on frame 1 (the bar is built, a drag of it ends), its icon state clip `bb` shows the
// state the flags say.
#include "game/scene/rows/rows.hpp"
#include "game/scene/rows/stepped_clip.hpp"

namespace game::rows {

using namespace kit;

std::vector<ClipRow> itemIcons() {
    return {
        restingDisplay("hhklhkl_138", {ChildAt{"bb", 2, "HacksawPieceHitArr[3]"}}),
        restingDisplay("gkgjkjgk_147",
                       {ChildAt{"bb", 2, "leaf_hitted"}, ChildAt{"bb", 3, "bowlstone_hitted"}}),
        restingDisplay("Symbol169_171", {ChildAt{"bb", 2, "KeyHitArr[2]"}}),
        restingDisplay("Symbol225_207", {ChildAt{"bb", 2, "RodHitArr[2]"}}),
        restingDisplay("fsghdfhdfhdfh_161", {ChildAt{"bb", 2, "CuttingPlierHitArr[1]"}}),
        restingDisplay("Symbol264_222", {ChildAt{"bb", 2, "HammerHitArr[4]"}}),
        restingDisplay("Symbol284_281", {ChildAt{"bb", 2, "RopeHitArr[3]"}}),
        restingDisplay("Symbol305_247", {ChildAt{"bb", 2, "RopeHitArr[2]"}}),
        restingDisplay("Symbol335_266", {ChildAt{"bb", 2, "TrowelHitArr[1]"}}),
        // The second screwdriver: its opened state shows also in a continued game, before the
        // item is examined again.
        restingDisplay("UI_md56", {ChildAt{"bb", 2, "ScrewdriverHitArr[1]"}}),
    };
}

}  // namespace game::rows
