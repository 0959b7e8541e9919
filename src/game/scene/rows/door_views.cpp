// The scene's pictures of the door contents: view clips whose miniature `box` follows the
// door and use flags, and the miniatures that restore themselves along the content's labels.
#include "game/scene/rows/rows.hpp"

namespace game::rows {

using namespace kit;

std::vector<ClipRow> doorViews() {
    return {
        // mv1: the cabinet opens in the miniature; inside, its own chain mirrors the content.
        {"Symbol12_64",
         {{1, {Stop{}, ChildAt{.child = "box", .frame = 2, .when = "OpenArr[14]"}}},
          {2, {Stop{}}}}},
        {"kgkgkgjkj_66",
         {{1, {Stop{}, GoIf{"KeyHitArr[3]", "a4"}}},
          {2, {Stop{}, GoIf{"OpenArr[15]", "a5"}}},
          {3,
           {Stop{}, GoIf{"PetrolcanHitArr[3] & tube1_hitted", "a7"},
            ShowIf{"petrolcan1", "PetrolcanHitArr[3]"}, ShowIf{"tube1", "tube1_hitted"}}},
          {4, {Stop{}, GoIf{"PetrolcanTakeArr[3]", "a8"}}},
          {5, {Stop{}}}}},
        // mv19: the three doors, the scraper behind them and the stone beside them.
        {"ffxfvzfv_361",
         {{1, {Stop{}, GoIf{"OpenArr[3]", "a3"}}},
          {2, {Stop{}, GoIf{"OpenArr[4]", "a5"}}},
          {3, {Stop{}, GoIf{"OpenArr[5]", "a7"}}},
          {4, {Stop{}, HideIf{"scraper1", "scraper1Num"}}}}},
        {"fjfjfj_364", {{1, {Stop{}, HideIf{"stone1", "stone1Num"}}}}},
        // mv43: outer door, inner door, the piece.
        {"fjfhjfhj_556",
         {{1, {Stop{}, GoIf{"OpenArr[6]", "a3"}}},
          {2, {Stop{}, GoIf{"OpenArr[7]", "a5"}}},
          {3, {Stop{}, HideIf{"piece1", "PieceTakeArr[1]"}}}}},
        // mv3: seal broken (frame 2), hatch open (frame 3) with the piece until taken.
        {"Symbol3_43",
         {{1,
           {Stop{}, ChildAt{.child = "box", .frame = 2, .when = "GlassHitArr[1]"},
            ChildAt{.child = "box", .frame = 3, .when = "OpenArr[10]"},
            HideIf{"box.piece2", "OpenArr[10] & PieceTakeArr[2]"}}},
          {2, {Stop{}}}}},
        // mv20: lid cleared (frame 2), lid open (frame 3).
        {"Symbol35_346",
         {{1,
           {Stop{}, ChildAt{.child = "box", .frame = 2, .when = "SickleHitArr[2]"},
            ChildAt{.child = "box", .frame = 3, .when = "OpenArr[13]"}}},
          {2, {Stop{}}}}},
        // mv34: handle fitted (frame 2), door open (frame 3) with the screwdriver until taken.
        {"Symbol61_409",
         {{1,
           {Stop{}, ChildAt{.child = "box", .frame = 2, .when = "handle1_hitted"},
            ChildAt{.child = "box", .frame = 3, .when = "OpenArr[20]"},
            HideIf{"box.screwdriver2", "OpenArr[20] & ScrewdriverTakeArr[2]"}}},
          {2, {Stop{}}}}},
        // mv44: door open (frame 2) with the key until taken.
        {"Symbol92_543",
         {{1,
           {Stop{}, ChildAt{.child = "box", .frame = 2, .when = "OpenArr[2]"},
            HideIf{"box.key1", "OpenArr[2] & KeyTakeArr[1]"}}},
          {2, {Stop{}}}}},
        // mv33: locker open with the crowbar until taken.
        {"jfjfhj_415",
         {{1, {Stop{}, GoIf{"OpenArr[12]", "a2"}}},
          {2, {Stop{}, HideIf{"crowbar1", "CrowbarTakeArr[1]"}}}}},
    };
}

}  // namespace game::rows
