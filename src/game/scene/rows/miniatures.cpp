// The close-up view clips whose hotspot frame shows in the scene what lies in the close-up: the
// miniature `box` on the frame of the furthest step done, without the things already taken.
// Also the two miniatures that restore themselves along their own labels.
#include "game/scene/rows/rows.hpp"
#include "game/scene/rows/stepped_clip.hpp"

namespace game::rows {

using namespace kit;

std::vector<ClipRow> miniatures() {
    return {
        restingDisplay("Symbol1_37", {ChildAt{.child = "box", .frame = 2, .when = "horn_hitted"},
                                      HideIf{"box.screwdriver1", "ScrewdriverTakeArr[1]"}}),
        restingDisplay("Symbol7_53", {ChildAt{.child = "box", .frame = 2, .when = "RopeHitArr[1]"},
                                      HideIf{"box.brush1", "brush1Num"}}),
        restingDisplay("Symbol118_321",
                       {ChildAt{.child = "box", .frame = 2, .when = "HammerHitArr[2]"},
                        HideIf{"box.bricks", "bricksNum"}}),
        restingDisplay("Symbol23_301",
                       {ChildAt{.child = "box", .frame = 2, .when = "TrowelHitArr[2]"},
                        HideIf{"box.cloth2", "ClothTakeArr[2]"}}),
        restingDisplay("Symbol17_289",
                       {ChildAt{.child = "box", .frame = 2, .when = "StoneHitArr[4]"},
                        HideIf{"box.hacksawpiece1", "HacksawPieceTakeArr[1]"}}),
        restingDisplay("Symbol43_370",
                       {ChildAt{.child = "box", .frame = 2, .when = "ClothHitArr[1]"}}),
        restingDisplay("Symbol39_355",
                       {ChildAt{.child = "box", .frame = 2, .when = "SickleHitArr[1]"},
                        HideIf{"box.round1", "round1Num"}}),
        restingDisplay("Symbol37_351",
                       {ChildAt{.child = "box", .frame = 2, .when = "BowlHitArr[1]"},
                        HideIf{"box.icon1", "IconTakeArr[1]"}}),
        restingDisplay("Symbol47_381", {ChildAt{.child = "box", .frame = 2, .when = "KeyHitArr[1]"},
                                        HideIf{"box.bag1", "bag1Num"}}),
        restingDisplay("Symbol55copy_441",
                       {ChildAt{.child = "box", .frame = 2, .when = "spanner_hitted"},
                        ChildAt{.child = "box", .frame = 3, .when = "yellowrod_hitted"},
                        HideIf{"box.icon2", "IconTakeArr[2]"}}),
        restingDisplay("Symbol59_403",
                       {ChildAt{.child = "box", .frame = 2, .when = "round1_hitted"},
                        HideIf{"box.pump1", "pump1Num"}}),
        restingDisplay("Symbol65_419",
                       {ChildAt{.child = "box", .frame = 2, .when = "StoneHitArr[3]"},
                        HideIf{"box.glass1", "glass1Num"}}),
        restingDisplay("Symbol79_483",
                       {ChildAt{.child = "box", .frame = 2, .when = "bricks_hitted"},
                        ChildAt{.child = "box", .frame = 3, .when = "brush1_hitted"}}),
        restingDisplay("Symbol83_514",
                       {ChildAt{.child = "box", .frame = 2, .when = "PetrolcanHitArr[2]"},
                        ChildAt{.child = "box", .frame = 3, .when = "HammerHitArr[1]"},
                        HideIf{"box.horn", "hornNum"}}),
        restingDisplay("Symbol75_471",
                       {ChildAt{.child = "box", .frame = 2, .when = "HammerHitArr[3]"},
                        HideIf{"box.hook1", "HookTakeArr[1]"}}),
        restingDisplay("Symbol73_455",
                       {ChildAt{.child = "box", .frame = 2, .when = "ScrewdriverHitArr[2]"},
                        HideIf{"box.crowbar2", "CrowbarTakeArr[2]"}}),
        restingDisplay("Symbol71_518",
                       {ChildAt{.child = "box", .frame = 2, .when = "CuttingPlierHitArr[2]"},
                        HideIf{"box.piece3", "PieceTakeArr[3]"}}),
        restingDisplay("Symbol45_377", {ShowIf{"box", "HacksawPieceHitArr[1]"},
                                        HideIf{"box.key3", "KeyTakeArr[3]"}}),
        restingDisplay("Symbol53_394", {ShowIf{"box", "scraper1_hitted"}}),
        restingDisplay("Symbol67_423", {ShowIf{"box", "star1_hitted"},
                                        HideIf{"box.cuttingplier2", "CuttingPlierTakeArr[2]"}}),
        // The trowel lies on the hotspot frame beside the ladder target.
        restingDisplay("Symbol5_48", {HideIf{"trowel1", "TrowelTakeArr[1]"}}),
        // The petrol can shows from the steel rod step until it is taken.
        restingDisplay("Symbol28_316",
                       {ShowIf{"petrolcan1", "steelrod_hitted & !PetrolcanTakeArr[1]"}}),

        {"ggk_388",
         {{1, {Stop{}, GoIf{"CrowbarHitArr[3]", "a3"}}},
          {2,
           {Stop{}, HideIf{"ladderrope1", "LadderRopeTakeArr[1]"},
            HideIf{"ladderrope2", "LadderRopeTakeArr[2]"},
            HideIf{"ladderrope3", "LadderRopeTakeArr[3]"},
            HideIf{"ladderrope4", "LadderRopeTakeArr[4]"}}}}},
        {"l__l__477",
         {{1, {Stop{}, GoIf{"egg1_hitted", "a3"}}},
          {2, {Stop{}, GoIf{"BucketHitArr[2]", "a5"}}},
          {3, {Stop{}, GoIf{"star1Num", "a6"}}},
          {4, {Stop{}}}}},
    };
}

}  // namespace game::rows
