// The inventory icons of items that are worked on in the examine panel: each time the item clip
// rests on frame 1 (the bar is built, a drag of it ends), its icon state clip `bb` shows the
// state the flags say.
#include "game/scene/rows/rows.hpp"
#include "game/scene/rows/stepped_clip.hpp"

namespace game::rows {

using namespace kit;

std::vector<ClipRow> itemIcons() {
    return {
        restingDisplay("hhklhkl_138",
                       {ChildAt{.child = "bb", .frame = 2, .when = "HacksawPieceHitArr[3]"}}),
        restingDisplay("gkgjkjgk_147",
                       {ChildAt{.child = "bb", .frame = 2, .when = "leaf_hitted"},
                        ChildAt{.child = "bb", .frame = 3, .when = "bowlstone_hitted"}}),
        restingDisplay("Symbol169_171",
                       {ChildAt{.child = "bb", .frame = 2, .when = "KeyHitArr[2]"}}),
        restingDisplay("Symbol225_207",
                       {ChildAt{.child = "bb", .frame = 2, .when = "RodHitArr[2]"}}),
        restingDisplay("fsghdfhdfhdfh_161",
                       {ChildAt{.child = "bb", .frame = 2, .when = "CuttingPlierHitArr[1]"}}),
        restingDisplay("Symbol264_222",
                       {ChildAt{.child = "bb", .frame = 2, .when = "HammerHitArr[4]"}}),
        restingDisplay("Symbol284_281",
                       {ChildAt{.child = "bb", .frame = 2, .when = "RopeHitArr[3]"}}),
        restingDisplay("Symbol305_247",
                       {ChildAt{.child = "bb", .frame = 2, .when = "RopeHitArr[2]"}}),
        restingDisplay("Symbol335_266",
                       {ChildAt{.child = "bb", .frame = 2, .when = "TrowelHitArr[1]"}}),
        // The second screwdriver: its opened state shows also in a continued game, before the
        // item is examined again.
        restingDisplay("UI_md56",
                       {ChildAt{.child = "bb", .frame = 2, .when = "ScrewdriverHitArr[1]"}}),
    };
}

}  // namespace game::rows
