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
struct Revealed {
    // Name of the child inside the examined clip. Its number matches the index in the taken flag
    // where that flag is an array entry, as with key4 and KeyTakeArr[4].
    const char* instance;
    // Number of the item gained, not of the one being examined; that one is in examined.item.
    int item;
    // Flag of the thing gained. For sickle2 it is SickleTakeArr[2], while the examined sickle is
    // item 2 with its own take function, so the two must not be mixed up.
    const char* taken;
    // Take function and item number of the examined item, kept as a pair. The item number is used
    // twice, once for the take function and once for the icon, so a wrong number here would affect
    // both.
    TakeFn examined;
    // Empty unless the clip has a further frame to rest on after the taking. Of the rows built
    // through this struct only hammer3 sets it, to a4, and that row also lists frame 12, one past
    // its stop at 11.
    std::string_view takenLabel = {};
};

// Turns the short form into a full PickUp, so that the icon and the take function cannot name
// different items. For sickle2 the result gives item 24, runs Sickle1TakeFun for item 2, and sets
// the icon of item 2 to frame 2.
PickUp revealed(const Revealed& r) {
    // The icon frame is fixed at 2, so an item whose icon has more than one worked-on look cannot
    // use this helper. The bowl builds its PickUp directly for that reason, as it needs frame 3.
    // Designated initializers must also stay in the order in which PickUp declares its members.
    return PickUp{.instance = r.instance,
                  .item = r.item,
                  .taken = r.taken,
                  .takeFn = r.examined,
                  .takenLabel = r.takenLabel,
                  .icon = SetIcon{.item = r.examined.item, .frame = 2}};
}

}  // namespace

// Each row ties a clip to the flag of the use that starts it, then gives the frame it stops on and
// what is armed there. All but the bowl are single steps and go through revealed(). The bowl takes
// two steps that follow on without a gap: the leaf locks at 2, unlocks at 9 and stops at 10, then
// the stone locks at 11, unlocks at 43 and stops at 44. Only that second stop arms a pick-up.
std::vector<ClipRow> panelContents() {
    // A row either names an unlock frame, one before its stop, or passes kNoUnlock and lists
    // Returns ahead of the pick-up. Symbol101_88 unlocks at 27 and stops at 28; Symbol97_79 has no
    // unlock and returns the hacksaw piece at 14. Keep the two choices together when adding a row.
    // In Returns, step repeats the flag in startedBy, so change both at once.
    return {
        oneStepClip({.className = "Symbol97_79",
                     .startedBy = "HacksawPieceHitArr[3]",
                     .unlock = kNoUnlock,
                     .stop = 14,
                     .atStop = {Returns{.step = "HacksawPieceHitArr[3]",
                                        .once = "hacksawpiece3_hitted",
                                        .handBack = "HacksawPieceFun"},
                                revealed({.instance = "sickle2",
                                          .item = 24,
                                          .taken = "SickleTakeArr[2]",
                                          .examined = {.name = "Sickle1TakeFun", .item = 2}})}}),
        oneStepClip({.className = "Symbol99_84",
                     .startedBy = "HammerHitArr[4]",
                     .unlock = 10,
                     .stop = 11,
                     .atStop = {revealed({.instance = "hammer3",
                                          .item = 42,
                                          .taken = "HammerTakeArr[3]",
                                          .examined = {.name = "Hammer1TakeFun", .item = 41},
                                          .takenLabel = "a4"})},
                     .more = {{12, {Stop{}}}}}),
        oneStepClip(
            {.className = "Symbol100_86",
             .startedBy = "ScrewdriverHitArr[1]",
             .unlock = 10,
             .stop = 11,
             .atStop = {revealed({.instance = "screwdriver3",
                                  .item = 57,
                                  .taken = "ScrewdriverTakeArr[3]",
                                  .examined = {.name = "Screwdriver1TakeFun", .item = 56}})}}),
        oneStepClip({.className = "Symbol101_88",
                     .startedBy = "RodHitArr[2]",
                     .unlock = 27,
                     .stop = 28,
                     .atStop = {revealed({.instance = "bucket2",
                                          .item = 36,
                                          .taken = "BucketTakeArr[2]",
                                          .examined = {.name = "Bucket1TakeFun", .item = 31}})}}),
        oneStepClip(
            {.className = "Symbol102_90",
             .startedBy = "RopeHitArr[2]",
             .unlock = kNoUnlock,
             .stop = 11,
             .atStop = {Returns{
                            .step = "RopeHitArr[2]", .once = "rope2_hitted", .handBack = "RopeFun"},
                        revealed({.instance = "magnet2",
                                  .item = 54,
                                  .taken = "MagnetTakeArr[2]",
                                  .examined = {.name = "Magnet1TakeFun", .item = 53}})}}),
        oneStepClip({.className = "Symbol103_92",
                     .startedBy = "RopeHitArr[3]",
                     .unlock = 10,
                     .stop = 11,
                     .atStop = {revealed({.instance = "hook2",
                                          .item = 48,
                                          .taken = "HookTakeArr[2]",
                                          .examined = {.name = "Hook1TakeFun", .item = 47}})}}),
        oneStepClip({.className = "Symbol110_107",
                     .startedBy = "TrowelHitArr[1]",
                     .unlock = 13,
                     .stop = 14,
                     .atStop = {revealed({.instance = "trowel3",
                                          .item = 64,
                                          .taken = "TrowelTakeArr[3]",
                                          .examined = {.name = "Trowel1TakeFun", .item = 62}})}}),
        oneStepClip({.className = "Symbol120_114",
                     .startedBy = "KeyHitArr[2]",
                     .unlock = 13,
                     .stop = 14,
                     .atStop = {revealed({.instance = "key4",
                                          .item = 33,
                                          .taken = "KeyTakeArr[4]",
                                          .examined = {.name = "Key2TakeFun", .item = 13}})}}),
        oneStepClip(
            {.className = "Symbol73copy_116",
             .startedBy = "CuttingPlierHitArr[1]",
             .unlock = 13,
             .stop = 14,
             .atStop = {revealed({.instance = "cuttingplier3",
                                  .item = 40,
                                  .taken = "CuttingPlierTakeArr[3]",
                                  .examined = {.name = "CuttingPlier1TakeFun", .item = 39}})}}),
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
