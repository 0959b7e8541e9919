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
        oneStepClip({.className = "Symbol97_79",
                     .startedBy = "HacksawPieceHitArr[3]",
                     .unlock = kNoUnlock,
                     .stop = 14,
                     .atStop = {Returns{.step = "HacksawPieceHitArr[3]",
                                        .once = "hacksawpiece3_hitted",
                                        .handBack = "HacksawPieceFun"},
                                revealed("sickle2", 24, "SickleTakeArr[2]",
                                         {.name = "Sickle1TakeFun", .item = 2})}}),
        oneStepClip({.className = "Symbol99_84",
                     .startedBy = "HammerHitArr[4]",
                     .unlock = 10,
                     .stop = 11,
                     .atStop = {revealed("hammer3", 42, "HammerTakeArr[3]",
                                         {.name = "Hammer1TakeFun", .item = 41}, "a4")},
                     .more = {{12, {Stop{}}}}}),
        oneStepClip({.className = "Symbol100_86",
                     .startedBy = "ScrewdriverHitArr[1]",
                     .unlock = 10,
                     .stop = 11,
                     .atStop = {revealed("screwdriver3", 57, "ScrewdriverTakeArr[3]",
                                         {.name = "Screwdriver1TakeFun", .item = 56})}}),
        oneStepClip({.className = "Symbol101_88",
                     .startedBy = "RodHitArr[2]",
                     .unlock = 27,
                     .stop = 28,
                     .atStop = {revealed("bucket2", 36, "BucketTakeArr[2]",
                                         {.name = "Bucket1TakeFun", .item = 31})}}),
        oneStepClip(
            {.className = "Symbol102_90",
             .startedBy = "RopeHitArr[2]",
             .unlock = kNoUnlock,
             .stop = 11,
             .atStop = {Returns{
                            .step = "RopeHitArr[2]", .once = "rope2_hitted", .handBack = "RopeFun"},
                        revealed("magnet2", 54, "MagnetTakeArr[2]",
                                 {.name = "Magnet1TakeFun", .item = 53})}}),
        oneStepClip({.className = "Symbol103_92",
                     .startedBy = "RopeHitArr[3]",
                     .unlock = 10,
                     .stop = 11,
                     .atStop = {revealed("hook2", 48, "HookTakeArr[2]",
                                         {.name = "Hook1TakeFun", .item = 47})}}),
        oneStepClip({.className = "Symbol110_107",
                     .startedBy = "TrowelHitArr[1]",
                     .unlock = 13,
                     .stop = 14,
                     .atStop = {revealed("trowel3", 64, "TrowelTakeArr[3]",
                                         {.name = "Trowel1TakeFun", .item = 62})}}),
        oneStepClip({.className = "Symbol120_114",
                     .startedBy = "KeyHitArr[2]",
                     .unlock = 13,
                     .stop = 14,
                     .atStop = {revealed("key4", 33, "KeyTakeArr[4]",
                                         {.name = "Key2TakeFun", .item = 13})}}),
        oneStepClip({.className = "Symbol73copy_116",
                     .startedBy = "CuttingPlierHitArr[1]",
                     .unlock = 13,
                     .stop = 14,
                     .atStop = {revealed("cuttingplier3", 40, "CuttingPlierTakeArr[3]",
                                         {.name = "CuttingPlier1TakeFun", .item = 39})}}),
        // The bowl: a leaf in it first (icon frame 2), then the stone (icon frame 3).
        steppedClip("Symbol116_111",
                    {{.startedBy = "leaf_hitted",
                      .lock = 2,
                      .unlock = 9,
                      .stop = 10,
                      .stopLabel = "a3",
                      .atStop = {SetIcon{.item = 3, .frame = 2}}},
                     {.startedBy = "bowlstone_hitted",
                      .lock = 11,
                      .unlock = 43,
                      .stop = 44,
                      .stopLabel = "a5",
                      .atStop = {PickUp{.instance = "bowl2",
                                        .item = 7,
                                        .taken = "BowlTakeArr[2]",
                                        .takeFn = TakeFn{.name = "Bowl1TakeFun", .item = 3},
                                        .takenLabel = "a6",
                                        .icon = SetIcon{.item = 3, .frame = 3}}}}},
                    {{45, {Stop{}}}}),
    };
}

}  // namespace game::rows
