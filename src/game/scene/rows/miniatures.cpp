// The close-up view clips whose hotspot frame shows in the scene what lies in the close-up: the
// miniature `box` on the frame of the furthest step done, without the things already taken.
// Also the two miniatures that restore themselves along their own labels.
#include "game/scene/rows/rows.hpp"
#include "game/scene/rows/stepped_clip.hpp"

namespace game::rows {

using namespace kit;

// Each row ties a clip's class name to steps whose conditions name flags in text, so the compiler
// catches no misspelling: renaming a clip, a child or a flag means changing the string here as
// well. A dotted child such as box.brush1 lies inside the box. Where the box has no frame to
// choose, ShowIf on the box itself takes the place of ChildAt, as in Symbol45_377. The list is
// built anew on each call and returned by value.
std::vector<ClipRow> miniatures() {
    // Order matters within a row. In Symbol55copy_441 both spanner_hitted and yellowrod_hitted may
    // be set, and frame 3 has to be listed after frame 2 to be the one that stays. Each HideIf
    // follows the steps that choose the frame, since the child it names belongs to the box. In
    // Symbol28_316 one condition covers both ends: steel rod used and can not taken shows the can,
    // and taking it makes the condition false. The last two rows use labels instead: in l__l__477
    // each frame tests the next flag, so a restored clip hops on until a flag is clear.
    return {
        restingDisplay("Symbol1_37",
                       {ChildAt{.child = "box", .frame = 2, .when = "horn_hitted"},
                        HideIf{.child = "box.screwdriver1", .when = "ScrewdriverTakeArr[1]"}}),
        restingDisplay("Symbol7_53", {ChildAt{.child = "box", .frame = 2, .when = "RopeHitArr[1]"},
                                      HideIf{.child = "box.brush1", .when = "brush1Num"}}),
        restingDisplay("Symbol118_321",
                       {ChildAt{.child = "box", .frame = 2, .when = "HammerHitArr[2]"},
                        HideIf{.child = "box.bricks", .when = "bricksNum"}}),
        restingDisplay("Symbol23_301",
                       {ChildAt{.child = "box", .frame = 2, .when = "TrowelHitArr[2]"},
                        HideIf{.child = "box.cloth2", .when = "ClothTakeArr[2]"}}),
        restingDisplay("Symbol17_289",
                       {ChildAt{.child = "box", .frame = 2, .when = "StoneHitArr[4]"},
                        HideIf{.child = "box.hacksawpiece1", .when = "HacksawPieceTakeArr[1]"}}),
        restingDisplay("Symbol43_370",
                       {ChildAt{.child = "box", .frame = 2, .when = "ClothHitArr[1]"}}),
        restingDisplay("Symbol39_355",
                       {ChildAt{.child = "box", .frame = 2, .when = "SickleHitArr[1]"},
                        HideIf{.child = "box.round1", .when = "round1Num"}}),
        restingDisplay("Symbol37_351",
                       {ChildAt{.child = "box", .frame = 2, .when = "BowlHitArr[1]"},
                        HideIf{.child = "box.icon1", .when = "IconTakeArr[1]"}}),
        restingDisplay("Symbol47_381", {ChildAt{.child = "box", .frame = 2, .when = "KeyHitArr[1]"},
                                        HideIf{.child = "box.bag1", .when = "bag1Num"}}),
        restingDisplay("Symbol55copy_441",
                       {ChildAt{.child = "box", .frame = 2, .when = "spanner_hitted"},
                        ChildAt{.child = "box", .frame = 3, .when = "yellowrod_hitted"},
                        HideIf{.child = "box.icon2", .when = "IconTakeArr[2]"}}),
        restingDisplay("Symbol59_403",
                       {ChildAt{.child = "box", .frame = 2, .when = "round1_hitted"},
                        HideIf{.child = "box.pump1", .when = "pump1Num"}}),
        restingDisplay("Symbol65_419",
                       {ChildAt{.child = "box", .frame = 2, .when = "StoneHitArr[3]"},
                        HideIf{.child = "box.glass1", .when = "glass1Num"}}),
        restingDisplay("Symbol79_483",
                       {ChildAt{.child = "box", .frame = 2, .when = "bricks_hitted"},
                        ChildAt{.child = "box", .frame = 3, .when = "brush1_hitted"}}),
        restingDisplay("Symbol83_514",
                       {ChildAt{.child = "box", .frame = 2, .when = "PetrolcanHitArr[2]"},
                        ChildAt{.child = "box", .frame = 3, .when = "HammerHitArr[1]"},
                        HideIf{.child = "box.horn", .when = "hornNum"}}),
        restingDisplay("Symbol75_471",
                       {ChildAt{.child = "box", .frame = 2, .when = "HammerHitArr[3]"},
                        HideIf{.child = "box.hook1", .when = "HookTakeArr[1]"}}),
        restingDisplay("Symbol73_455",
                       {ChildAt{.child = "box", .frame = 2, .when = "ScrewdriverHitArr[2]"},
                        HideIf{.child = "box.crowbar2", .when = "CrowbarTakeArr[2]"}}),
        restingDisplay("Symbol71_518",
                       {ChildAt{.child = "box", .frame = 2, .when = "CuttingPlierHitArr[2]"},
                        HideIf{.child = "box.piece3", .when = "PieceTakeArr[3]"}}),
        restingDisplay("Symbol45_377", {ShowIf{.child = "box", .when = "HacksawPieceHitArr[1]"},
                                        HideIf{.child = "box.key3", .when = "KeyTakeArr[3]"}}),
        restingDisplay("Symbol53_394", {ShowIf{.child = "box", .when = "scraper1_hitted"}}),
        restingDisplay("Symbol67_423",
                       {ShowIf{.child = "box", .when = "star1_hitted"},
                        HideIf{.child = "box.cuttingplier2", .when = "CuttingPlierTakeArr[2]"}}),
        // The trowel lies on the hotspot frame beside the ladder target.
        restingDisplay("Symbol5_48", {HideIf{.child = "trowel1", .when = "TrowelTakeArr[1]"}}),
        // The petrol can shows from the steel rod step until it is taken.
        restingDisplay("Symbol28_316", {ShowIf{.child = "petrolcan1",
                                               .when = "steelrod_hitted & !PetrolcanTakeArr[1]"}}),

        {"ggk_388",
         {{1, {Stop{}, GoIf{.when = "CrowbarHitArr[3]", .label = "a3"}}},
          {2,
           {Stop{}, HideIf{.child = "ladderrope1", .when = "LadderRopeTakeArr[1]"},
            HideIf{.child = "ladderrope2", .when = "LadderRopeTakeArr[2]"},
            HideIf{.child = "ladderrope3", .when = "LadderRopeTakeArr[3]"},
            HideIf{.child = "ladderrope4", .when = "LadderRopeTakeArr[4]"}}}}},
        {"l__l__477",
         {{1, {Stop{}, GoIf{.when = "egg1_hitted", .label = "a3"}}},
          {2, {Stop{}, GoIf{.when = "BucketHitArr[2]", .label = "a5"}}},
          {3, {Stop{}, GoIf{.when = "star1Num", .label = "a6"}}},
          {4, {Stop{}}}}},
    };
}

}  // namespace game::rows
