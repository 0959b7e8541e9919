// The examine-panel contents: using an item on the examined one opens or changes it; while the
// thing revealed is armed, the examined item's icon shows it worked on, and taking the thing
// removes the examined item from the bar before the new one flies in.
#include "game/scene/rows/rows.hpp"
#include "game/scene/rows/stepped_clip.hpp"
#include "game/shell/ads.hpp"

namespace game::rows {

using namespace kit;

namespace {

// The pick-up of panel content for examined item `examined`.
PickUp revealed(const char* instance, int item, const char* taken, RootCall takeFn, int examined,
                std::string_view takenLabel = {}) {
    return PickUp{instance, item, taken, {}, takeFn, takenLabel, SetIcon{examined, 2}};
}

}  // namespace

std::vector<ClipRow> panelContents() {
    return {
        oneStepClip(
            "Symbol97_79", "HacksawPieceHitArr[3]", kNoUnlock, 14,
            {Returns{"HacksawPieceHitArr[3]", "hacksawpiece3_hitted", &Ads::HacksawPieceFun},
             revealed("sickle2", 24, "SickleTakeArr[2]", &Ads::Sickle1TakeFun, 2)}),
        oneStepClip("Symbol99_84", "HammerHitArr[4]", 10, 11,
                    {revealed("hammer3", 42, "HammerTakeArr[3]", &Ads::Hammer1TakeFun, 41, "a4")},
                    {{12, {Stop{}}}}),
        oneStepClip(
            "Symbol100_86", "ScrewdriverHitArr[1]", 10, 11,
            {revealed("screwdriver3", 57, "ScrewdriverTakeArr[3]", &Ads::Screwdriver1TakeFun, 56)}),
        oneStepClip("Symbol101_88", "RodHitArr[2]", 27, 28,
                    {revealed("bucket2", 36, "BucketTakeArr[2]", &Ads::Bucket1TakeFun, 31)}),
        oneStepClip("Symbol102_90", "RopeHitArr[2]", kNoUnlock, 11,
                    {Returns{"RopeHitArr[2]", "rope2_hitted", &Ads::RopeFun},
                     revealed("magnet2", 54, "MagnetTakeArr[2]", &Ads::Magnet1TakeFun, 53)}),
        oneStepClip("Symbol103_92", "RopeHitArr[3]", 10, 11,
                    {revealed("hook2", 48, "HookTakeArr[2]", &Ads::Hook1TakeFun, 47)}),
        oneStepClip("Symbol110_107", "TrowelHitArr[1]", 13, 14,
                    {revealed("trowel3", 64, "TrowelTakeArr[3]", &Ads::Trowel1TakeFun, 62)}),
        oneStepClip("Symbol120_114", "KeyHitArr[2]", 13, 14,
                    {revealed("key4", 33, "KeyTakeArr[4]", &Ads::Key2TakeFun, 13)}),
        oneStepClip("Symbol73copy_116", "CuttingPlierHitArr[1]", 13, 14,
                    {revealed("cuttingplier3", 40, "CuttingPlierTakeArr[3]",
                              &Ads::CuttingPlier1TakeFun, 39)}),
        // The bowl: a leaf in it first (icon frame 2), then the stone (icon frame 3).
        steppedClip(
            "Symbol116_111",
            {{"leaf_hitted", 2, 9, 10, "a3", {SetIcon{3, 2}}},
             {"bowlstone_hitted",
              11,
              43,
              44,
              "a5",
              {PickUp{"bowl2", 7, "BowlTakeArr[2]", {}, &Ads::Bowl1TakeFun, "a6", SetIcon{3, 3}}}}},
            {{45, {Stop{}}}}),
    };
}

}  // namespace game::rows
