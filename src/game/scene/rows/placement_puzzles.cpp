// The clips that take several parts before they move on: the ladder mended in the examine
// panel, the pieces board of mv16, the crowbars spot of mv45 and the bucket and pump of mv14,
// with their view clips, miniatures and the ladder's icon; and the wood pile's miniature. Each
// placed part shows at once and stays where it was placed through the steps that follow; a
// complete set restores straight to the stop label after its step.
// A pair whose two part flags are both in counts as complete even when its pair check never
// moved the content (the view was closed, or the game saved, within the check's 100 ms).
#include "game/scene/rows/rows.hpp"

namespace game::rows {

using namespace kit;

namespace {

constexpr const char* kLadderWhole = "Sticks_hitted & Ladderropes_hitted";
constexpr const char* kCrowbarsIn = "CrowbarHitArr[1] & CrowbarHitArr[2]";
constexpr const char* kBucketAndPumpIn = "BucketHitArr[1] & pump1_hitted";

// The ladder's sticks and ropes, each shown exactly when it was fitted: on the examined ladder,
// and on the copies inside the icon state clip of item 4.
struct LadderPart {
    std::string_view child;      // on the examined ladder
    std::string_view iconChild;  // in the icon state clip
    const char* fitted;
};
constexpr LadderPart kLadderParts[] = {
    {"stick1", "bb.stick1", "StickHitArr[1]"},
    {"stick2", "bb.stick2", "StickHitArr[2]"},
    {"ladderrope1", "bb.ladderrope1", "LadderRopeHitArr[1]"},
    {"ladderrope2", "bb.ladderrope2", "LadderRopeHitArr[2]"},
    {"ladderrope3", "bb.ladderrope3", "LadderRopeHitArr[3]"},
    {"ladderrope4", "bb.ladderrope4", "LadderRopeHitArr[4]"},
};
enum class LadderShown { Examined, Icon };
std::vector<Step> ladderParts(LadderShown where) {
    std::vector<Step> steps;
    for (const LadderPart& part : kLadderParts) {
        steps.push_back(ShowIf{.child = where == LadderShown::Icon ? part.iconChild : part.child,
                               .when = part.fitted});
    }
    return steps;
}

std::vector<Step> joined(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const std::vector<Step>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

std::vector<ClipRow> placementPuzzles() {
    return {
        // The broken ladder (examine panel frame 9, item 4): sticks and ropes as fitted; mended,
        // it is taken as item 61 and item 4 leaves the bar.
        {"Symbol104_94",
         {{1, joined({{Stop{}, GoIf{.when = kLadderWhole, .label = "a2"}, Call{"LadderVisFun"}},
                      ladderParts(LadderShown::Examined)})},
          {2, joined({{Stop{}},
                      ladderParts(LadderShown::Examined),
                      {PickUp{.instance = "ladder2",
                              .item = 61,
                              .taken = "LadderTakeArr[2]",
                              .takeFn = TakeFn{.name = "Ladder1TakeFun", .item = 4},
                              .icon = SetIcon{.item = 4, .frame = 2}}}})}}},
        // The ladder's icon (md4): whole, or broken with the parts fitted so far.
        {"dhdfhj_134",
         {{1, joined({{Stop{}, ChildAt{.child = "bb", .frame = 2, .when = kLadderWhole}},
                      ladderParts(LadderShown::Icon)})},
          {2, {Stop{}}}}},

        // The pieces board (mv16): three pieces, then the board slides away from the hammer.
        {"Symbol34_345",
         {{1,
           {Stop{}, GoIf{.when = "Pieces_hitted", .label = "a3"},
            ShowIf{.child = "piece1", .when = "PieceHitArr[1]"},
            ShowIf{.child = "piece2", .when = "PieceHitArr[2]"},
            ShowIf{.child = "piece3", .when = "PieceHitArr[3]"}}},
          {2, {Lock{}}},
          {24, {Unlock{}}},
          {25,
           {Stop{}, ShowIf{.child = "piece1", .when = "PieceHitArr[1]"},
            ShowIf{.child = "piece2", .when = "PieceHitArr[2]"},
            ShowIf{.child = "piece3", .when = "PieceHitArr[3]"},
            PickUp{.instance = "hammer2",
                   .item = 41,
                   .taken = "HammerTakeArr[2]",
                   .alsoSet = {"FrmArr[16]"}}}}}},
        {"Symbol33_338",
         {{1,
           {Stop{}, ChildAt{.child = "box", .frame = 2, .when = "Pieces_hitted"},
            HideIf{.child = "box.hammer2", .when = "HammerTakeArr[2]"},
            ShowIf{.child = "box.piece1", .when = "PieceHitArr[1]"},
            ShowIf{.child = "box.piece2", .when = "PieceHitArr[2]"},
            ShowIf{.child = "box.piece3", .when = "PieceHitArr[3]"}}},
          {2, {Stop{}}}}},

        // The crowbars spot (mv45): the petrol can loosens the rust, the rod hooks out item 35,
        // the two crowbars together lever out item 59.
        {"Symbol86_534",
         {{1, {Stop{}, GoIf{.when = "PetrolcanHitArr[1]", .label = "a3"}}},
          {2, {Lock{}}},
          {66,
           {Stop{},
            Returns{.step = "PetrolcanHitArr[1]",
                    .once = "petrolcan1_hitted",
                    .handBack = "PetrolcanFun"},
            GoIf{.when = "RodHitArr[1]", .label = "a5"}}},
          {67, {Lock{}}},
          {126, {Unlock{}}},
          {127,
           {Stop{},
            PickUp{.instance = "rod2", .item = 35, .taken = "RodTakeArr[2]", .takenLabel = "a6"}}},
          {128,
           {Stop{}, GoIf{.when = "Crowbars_hitted", .label = "a8"},
            GoIf{.when = kCrowbarsIn, .label = "a8"},
            ShowIf{.child = "crowbar1", .when = "CrowbarHitArr[1]"},
            ShowIf{.child = "crowbar2", .when = "CrowbarHitArr[2]"}}},
          {129, {Lock{}}},
          {162, {Unlock{}}},
          {163,
           {Stop{}, ShowIf{.child = "crowbar1", .when = "CrowbarHitArr[1]"},
            ShowIf{.child = "crowbar2", .when = "CrowbarHitArr[2]"},
            PickUp{.instance = "crowbar3",
                   .item = 59,
                   .taken = "CrowbarTakeArr[3]",
                   .alsoSet = {"FrmArr[45]"}}}}}},
        {"hdhdhdgh_526",
         {{1, {Stop{}, GoIf{.when = "PetrolcanHitArr[1]", .label = "a3"}}},
          {2, {Stop{}, GoIf{.when = "RodHitArr[1]", .label = "a5"}}},
          {3, {Stop{}, GoIf{.when = "RodTakeArr[2]", .label = "a6"}}},
          {4,
           {Stop{}, GoIf{.when = "Crowbars_hitted", .label = "a8"},
            GoIf{.when = kCrowbarsIn, .label = "a8"},
            ShowIf{.child = "crowbar1", .when = "CrowbarHitArr[1]"},
            ShowIf{.child = "crowbar2", .when = "CrowbarHitArr[2]"}}},
          {5, {Stop{}, HideIf{.child = "crowbar3", .when = "CrowbarTakeArr[3]"}}}}},

        // The bucket and pump (mv14): both set up, then lid, lever and latch in turn, then the
        // filled bucket (item 37).
        {"jojoSymbol32_309",
         {{1,
           {Stop{}, GoIf{.when = kBucketAndPumpIn, .label = "a2"},
            ShowIf{.child = "bucket1", .when = "BucketHitArr[1]"},
            ShowIf{.child = "pump1", .when = "pump1_hitted"}}},
          {2,
           {Stop{}, ShowIf{.child = "bucket1", .when = "BucketHitArr[1]"},
            ShowIf{.child = "pump1", .when = "pump1_hitted"},
            GoIf{.when = "OpenArr[16]", .label = "a4"}, Unlock{},
            Door{.k = 16, .opened = "a4", .playFrom = "a3"}}},
          {3, {Lock{}}},
          {25, {Unlock{}}},
          {26, {Stop{}, Door{.k = 17, .opened = "a6", .playFrom = "a5"}}},
          {27, {Lock{}}},
          {46, {Unlock{}}},
          {47, {Stop{}, Door{.k = 18, .opened = "a8", .playFrom = "a7"}}},
          {48, {Lock{}}},
          {59, {Unlock{}}},
          {60,
           {Stop{}, PickUp{.instance = "bucket3",
                           .item = 37,
                           .taken = "BucketTakeArr[3]",
                           .alsoSet = {"FrmArr[14]"},
                           .takenLabel = "a9"}}},
          {61, {Stop{}}}}},
        {"dghdghdghgd_306",
         {{1,
           {Stop{}, GoIf{.when = kBucketAndPumpIn, .label = "a2"},
            ShowIf{.child = "bucket1", .when = "BucketHitArr[1]"},
            ShowIf{.child = "pump1", .when = "pump1_hitted"}}},
          {2, {Stop{}, GoIf{.when = "OpenArr[16]", .label = "a4"}}},
          {3, {Stop{}, GoIf{.when = "OpenArr[17]", .label = "a6"}}},
          {4, {Stop{}, GoIf{.when = "OpenArr[18]", .label = "a8"}}},
          {5, {Stop{}, GoIf{.when = "BucketTakeArr[3]", .label = "a9"}}},
          {6, {Stop{}}}}},

        // The wood pile's miniature (mv31); the pile itself is the class WoodPile.
        {"jgkgkkj_428",
         {{1, {Stop{}, GoIf{.when = "GlassHitArr[3]", .label = "a3"}}},
          {2,
           {Stop{}, HideIf{.child = "wood1", .when = "WoodArr[1]"},
            HideIf{.child = "wood2", .when = "WoodArr[2]"},
            HideIf{.child = "wood3", .when = "WoodArr[3]"},
            HideIf{.child = "wood4", .when = "WoodArr[4]"},
            HideIf{.child = "wood5", .when = "WoodArr[5]"},
            HideIf{.child = "wood6", .when = "WoodArr[6]"},
            HideIf{.child = "wood7", .when = "WoodArr[7]"},
            HideIf{.child = "wood8", .when = "WoodArr[8]"},
            HideIf{.child = "rod1", .when = "RodTakeArr[1]"}}}}},
    };
}

}  // namespace game::rows
