// The close-up contents whose thing is reached by using an item on them, in one step or two,
// and the ladder target of scene "main". Each stop frame hands the used tool back once, then
// arms what the step revealed or records the clue it shows.
#include "game/scene/rows/rows.hpp"
#include "game/scene/rows/stepped_clip.hpp"

namespace game::rows {

using namespace kit;

namespace {

// A ladder rope of the crate; the view is done once the fourth is taken. The ropes' taken flags
// and LadderRopeTakeCount rise together, so "all four taken" is the count reaching 4.
PickUp ladderRope(const char* instance, const char* taken) {
    // All four ropes give item 60 and differ only in instance and taken flag. FrmArr[27] carries a
    // condition here, where the other pick-ups name a bare flag, because one rope alone must not
    // finish the view. The condition includes the flag of the rope being taken, so it can hold
    // only once that flag is set: with ropes 1, 2 and 4 gone, taking rope 3 completes it, and the
    // order does not matter. The two string literals join into one condition; a comma between them
    // would split it into two values.
    return PickUp{instance,
                  60,
                  taken,
                  {{"FrmArr[27]",
                    "LadderRopeTakeArr[1] & LadderRopeTakeArr[2] & "
                    "LadderRopeTakeArr[3] & LadderRopeTakeArr[4]"}}};
}

}  // namespace

// Rows made by oneStepClip give the clip, the flag that starts it, the unlock frame, the stop
// frame, the steps at the stop and, in two cases, an extra frame. Those made by steppedClip list
// their steps in order, each with flag, lock, unlock, stop, stop label and steps at the stop. A
// second step locks on the frame after the first stop: in Symbol78_480 the egg runs from 2 to 64
// and the bucket from 65 to 93. Most values are positional, so swapping two frame numbers still
// compiles.
std::vector<ClipRow> stepContents() {
    // Rows with Returns pass kNoUnlock; the others unlock one frame before they stop, as
    // Symbol2_41 does at 26 and 27. A pick-up with a takenLabel needs the extra frame after the
    // last stop: hacksawpiece1 stops at 29 and adds 30, star1 stops at 93 and adds 94. Pick-ups
    // here also set a FrmArr flag, while the three clue rows set only their clue flag and arm
    // nothing to take. The ladder target is written out by hand because its frame 15 runs ArmViews
    // next to Unlock.
    return {
        oneStepClip("Symbol2_41", "horn_hitted", 26, 27,
                    {PickUp{"screwdriver1", 44, "ScrewdriverTakeArr[1]", {"FrmArr[2]"}}}),
        oneStepClip(
            "Symbol8copy_56", "RopeHitArr[1]", kNoUnlock, 43,
            {Returns{.step = "RopeHitArr[1]", .once = "rope1_hitted", .handBack = "RopeFun"},
             PickUp{"brush1", 49, "brush1Num", {"FrmArr[4]"}}}),
        oneStepClip("Symbol30_319", "steelrod_hitted", 47, 48,
                    {PickUp{"petrolcan1", 25, "PetrolcanTakeArr[1]", {"FrmArr[7]"}}}),
        oneStepClip(
            "Symbol119_324", "HammerHitArr[2]", kNoUnlock, 25,
            {Returns{.step = "HammerHitArr[2]", .once = "hammer2_hitted", .handBack = "HammerFun"},
             PickUp{"bricks", 45, "bricksNum", {"FrmArr[9]"}}}),
        oneStepClip("Symbol24_304", "TrowelHitArr[2]", 36, 37,
                    {PickUp{"cloth2", 65, "ClothTakeArr[2]", {"FrmArr[12]"}}}),
        oneStepClip(
            "Symbol18_293", "StoneHitArr[4]", kNoUnlock, 29,
            {Returns{.step = "StoneHitArr[4]", .once = "stone4_hitted", .handBack = "StoneFun"},
             PickUp{.instance = "hacksawpiece1",
                    .item = 16,
                    .taken = "HacksawPieceTakeArr[1]",
                    .alsoSet = {"FrmArr[15]"},
                    .takenLabel = "a4"}},
            {{30, {Stop{}}}}),
        oneStepClip("Symbol44_373", "ClothHitArr[1]", 47, 48, {SetFlag{"WallClue"}}),
        oneStepClip(
            "Symbol40_359", "SickleHitArr[1]", kNoUnlock, 75,
            {Returns{.step = "SickleHitArr[1]", .once = "sickle1_hitted", .handBack = "SickleFun"},
             PickUp{"round1", 30, "round1Num", {"FrmArr[18]"}}}),
        oneStepClip("Symbol38_354", "BowlHitArr[1]", 81, 82,
                    {PickUp{"icon1", 8, "IconTakeArr[1]", {"FrmArr[21]"}}}),
        oneStepClip("Symbol48_384", "KeyHitArr[1]", 15, 16,
                    {PickUp{"bag1", 18, "bag1Num", {"FrmArr[22]"}}}),
        oneStepClip("Symbol46_380", "HacksawPieceHitArr[1]", kNoUnlock, 20,
                    {Returns{.step = "HacksawPieceHitArr[1]",
                             .once = "hacksawpiece1_hitted",
                             .handBack = "HacksawPieceFun"},
                     PickUp{"key3", 22, "KeyTakeArr[3]", {"FrmArr[24]"}}}),
        oneStepClip("Symbol54_396", "scraper1_hitted", 29, 30, {SetFlag{"SymbolClue3"}}),
        oneStepClip("Symbol52_393", "CrowbarHitArr[3]", 28, 29,
                    {ladderRope("ladderrope1", "LadderRopeTakeArr[1]"),
                     ladderRope("ladderrope2", "LadderRopeTakeArr[2]"),
                     ladderRope("ladderrope3", "LadderRopeTakeArr[3]"),
                     ladderRope("ladderrope4", "LadderRopeTakeArr[4]")}),
        oneStepClip("Symbol68_426", "star1_hitted", 14, 15,
                    {PickUp{"cuttingplier2", 39, "CuttingPlierTakeArr[2]", {"FrmArr[28]"}}}),
        oneStepClip("Symbol60_407", "round1_hitted", 29, 30,
                    {PickUp{.instance = "pump1",
                            .item = 32,
                            .taken = "pump1Num",
                            .alsoSet = {"FrmArr[30]"},
                            .takenLabel = "a4"}},
                    {{31, {Stop{}}}}),
        oneStepClip(
            "Symbol66_422", "StoneHitArr[3]", kNoUnlock, 30,
            {Returns{.step = "StoneHitArr[3]", .once = "stone3_hitted", .handBack = "StoneFun"},
             PickUp{"glass1", 15, "glass1Num", {"FrmArr[32]"}}}),
        oneStepClip(
            "Symbol76_474", "HammerHitArr[3]", kNoUnlock, 22,
            {Returns{.step = "HammerHitArr[3]", .once = "hammer3_hitted", .handBack = "HammerFun"},
             PickUp{"hook1", 47, "HookTakeArr[1]", {"FrmArr[40]"}}}),
        oneStepClip("Symbol74_459", "ScrewdriverHitArr[2]", 166, 167,
                    {PickUp{"crowbar2", 58, "CrowbarTakeArr[2]", {"FrmArr[41]"}}}),
        oneStepClip("Symbol72_522", "CuttingPlierHitArr[2]", 28, 29,
                    {PickUp{.instance = "piece3",
                            .item = 17,
                            .taken = "PieceTakeArr[3]",
                            .alsoSet = {"FrmArr[42]"},
                            .by = TakenBy::Press}}),

        steppedClip("Symbol56copy_445",
                    {{"spanner_hitted", 2, 109, 110, "a3"},
                     {"yellowrod_hitted",
                      111,
                      121,
                      122,
                      "a5",
                      {PickUp{"icon2", 52, "IconTakeArr[2]", {"FrmArr[29]"}}}}}),
        steppedClip("Symbol78_480",
                    {{"egg1_hitted", 2, 63, 64, "a3"},
                     {"BucketHitArr[2]",
                      65,
                      92,
                      93,
                      "a5",
                      {PickUp{.instance = "star1",
                              .item = 38,
                              .taken = "star1Num",
                              .alsoSet = {"FrmArr[36]"},
                              .takenLabel = "a6"}}}},
                    {{94, {Stop{}}}}),
        steppedClip("Symbol80_485", {{"bricks_hitted", 2, 22, 23, "a3"},
                                     {"brush1_hitted", 24, 77, 78, "a5", {SetFlag{"BrickClue"}}}}),
        steppedClip("Symbol84_517", {{"PetrolcanHitArr[2]",
                                      2,
                                      kNoUnlock,
                                      44,
                                      "a3",
                                      {Returns{.step = "PetrolcanHitArr[2]",
                                               .once = "petrolcan2_hitted",
                                               .handBack = "PetrolcanFun"}}},
                                     {"HammerHitArr[1]",
                                      45,
                                      kNoUnlock,
                                      67,
                                      "a5",
                                      {Returns{.step = "HammerHitArr[1]",
                                               .once = "hammer1_hitted",
                                               .handBack = "HammerFun"},
                                       PickUp{"horn", 43, "hornNum", {"FrmArr[39]"}}}}}),

        // The ladder target: the end of its step makes view 6 openable at once.
        {"ddsdgs_49",
         {{1, {Stop{}, GoIf{"LadderHitArr[1]", "a3"}}},
          {2, {Lock{}}},
          {15, {Unlock{}, ArmViews{"Bg1_Fun"}}},
          {16, {Stop{}}}}},
    };
}

}  // namespace game::rows
