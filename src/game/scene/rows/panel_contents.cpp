// The examine-panel contents: using an item on the examined one opens or changes it; while the
// thing revealed is armed, the examined item's icon shows it worked on, and taking the thing
// removes the examined item from the bar before the new one flies in.
#include "game/scene/rows/rows.hpp"
#include "game/scene/rows/stepped_clip.hpp"

namespace game::rows {

using namespace kit;

namespace {

// The pick-up of panel content: taking it runs the take function of the examined item, whose
// icon shows it worked on while the pick-up is armed.
PickUp revealed(const char* instance, int item, const char* taken, TakeFn examined,
                std::string_view takenLabel = {}) {
    return PickUp{.instance = instance,
                  .item = item,
                  .taken = taken,
                  .takeFn = examined,
                  .takenLabel = takenLabel,
                  .icon = SetIcon{.item = examined.item, .frame = 2}};
}

}  // namespace

std::vector<ClipRow> panelContents() {
    return {
        oneStepClip(
            "Symbol97_79", "HacksawPieceHitArr[3]", kNoUnlock, 14,
            {Returns{.step = "HacksawPieceHitArr[3]",
                     .once = "hacksawpiece3_hitted",
                     .handBack = "HacksawPieceFun"},
             revealed("sickle2", 24, "SickleTakeArr[2]", {.name = "Sickle1TakeFun", .item = 2})}),
        oneStepClip("Symbol99_84", "HammerHitArr[4]", 10, 11,
                    {revealed("hammer3", 42, "HammerTakeArr[3]",
                              {.name = "Hammer1TakeFun", .item = 41}, "a4")},
                    {{12, {Stop{}}}}),
        oneStepClip("Symbol100_86", "ScrewdriverHitArr[1]", 10, 11,
                    {revealed("screwdriver3", 57, "ScrewdriverTakeArr[3]",
                              {.name = "Screwdriver1TakeFun", .item = 56})}),
        oneStepClip(
            "Symbol101_88", "RodHitArr[2]", 27, 28,
            {revealed("bucket2", 36, "BucketTakeArr[2]", {.name = "Bucket1TakeFun", .item = 31})}),
        oneStepClip(
            "Symbol102_90", "RopeHitArr[2]", kNoUnlock, 11,
            {Returns{.step = "RopeHitArr[2]", .once = "rope2_hitted", .handBack = "RopeFun"},
             revealed("magnet2", 54, "MagnetTakeArr[2]", {.name = "Magnet1TakeFun", .item = 53})}),
        oneStepClip(
            "Symbol103_92", "RopeHitArr[3]", 10, 11,
            {revealed("hook2", 48, "HookTakeArr[2]", {.name = "Hook1TakeFun", .item = 47})}),
        oneStepClip(
            "Symbol110_107", "TrowelHitArr[1]", 13, 14,
            {revealed("trowel3", 64, "TrowelTakeArr[3]", {.name = "Trowel1TakeFun", .item = 62})}),
        oneStepClip("Symbol120_114", "KeyHitArr[2]", 13, 14,
                    {revealed("key4", 33, "KeyTakeArr[4]", {.name = "Key2TakeFun", .item = 13})}),
        oneStepClip("Symbol73copy_116", "CuttingPlierHitArr[1]", 13, 14,
                    {revealed("cuttingplier3", 40, "CuttingPlierTakeArr[3]",
                              {.name = "CuttingPlier1TakeFun", .item = 39})}),
        // The bowl: a leaf in it first (icon frame 2), then the stone (icon frame 3).
        steppedClip("Symbol116_111",
                    {{"leaf_hitted", 2, 9, 10, "a3", {SetIcon{3, 2}}},
                     {"bowlstone_hitted",
                      11,
                      43,
                      44,
                      "a5",
                      {PickUp{.instance = "bowl2",
                              .item = 7,
                              .taken = "BowlTakeArr[2]",
                              .takeFn = TakeFn{.name = "Bowl1TakeFun", .item = 3},
                              .takenLabel = "a6",
                              .icon = SetIcon{.item = 3, .frame = 3}}}}},
                    {{45, {Stop{}}}}),
    };
}

}  // namespace game::rows
