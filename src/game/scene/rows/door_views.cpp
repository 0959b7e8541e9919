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
         {{1, {Stop{}, GoIf{.when = "KeyHitArr[3]", .label = "a4"}}},
          {2, {Stop{}, GoIf{.when = "OpenArr[15]", .label = "a5"}}},
          {3,
           {Stop{}, GoIf{.when = "PetrolcanHitArr[3] & tube1_hitted", .label = "a7"},
            ShowIf{.child = "petrolcan1", .when = "PetrolcanHitArr[3]"},
            ShowIf{.child = "tube1", .when = "tube1_hitted"}}},
          {4, {Stop{}, GoIf{.when = "PetrolcanTakeArr[3]", .label = "a8"}}},
          {5, {Stop{}}}}},
        // mv19: the three doors, the scraper behind them and the stone beside them.
        {"ffxfvzfv_361",
         {{1, {Stop{}, GoIf{.when = "OpenArr[3]", .label = "a3"}}},
          {2, {Stop{}, GoIf{.when = "OpenArr[4]", .label = "a5"}}},
          {3, {Stop{}, GoIf{.when = "OpenArr[5]", .label = "a7"}}},
          {4, {Stop{}, HideIf{.child = "scraper1", .when = "scraper1Num"}}}}},
        {"fjfjfj_364", {{1, {Stop{}, HideIf{.child = "stone1", .when = "stone1Num"}}}}},
        // mv43: outer door, inner door, the piece.
        {"fjfhjfhj_556",
         {{1, {Stop{}, GoIf{.when = "OpenArr[6]", .label = "a3"}}},
          {2, {Stop{}, GoIf{.when = "OpenArr[7]", .label = "a5"}}},
          {3, {Stop{}, HideIf{.child = "piece1", .when = "PieceTakeArr[1]"}}}}},
        // mv3: seal broken (frame 2), hatch open (frame 3) with the piece until taken.
        {"Symbol3_43",
         {{1,
           {Stop{}, ChildAt{.child = "box", .frame = 2, .when = "GlassHitArr[1]"},
            ChildAt{.child = "box", .frame = 3, .when = "OpenArr[10]"},
            HideIf{.child = "box.piece2", .when = "OpenArr[10] & PieceTakeArr[2]"}}},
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
            HideIf{.child = "box.screwdriver2", .when = "OpenArr[20] & ScrewdriverTakeArr[2]"}}},
          {2, {Stop{}}}}},
        // mv44: door open (frame 2) with the key until taken.
        {"Symbol92_543",
         {{1,
           {Stop{}, ChildAt{.child = "box", .frame = 2, .when = "OpenArr[2]"},
            HideIf{.child = "box.key1", .when = "OpenArr[2] & KeyTakeArr[1]"}}},
          {2, {Stop{}}}}},
        // mv33: locker open with the crowbar until taken.
        {"jfjfhj_415",
         {{1, {Stop{}, GoIf{.when = "OpenArr[12]", .label = "a2"}}},
          {2, {Stop{}, HideIf{.child = "crowbar1", .when = "CrowbarTakeArr[1]"}}}}},
    };
}

}  // namespace game::rows
