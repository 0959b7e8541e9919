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
std::vector<Step> ladderParts() {
    return {
        ShowIf{"stick1", "StickHitArr[1]"},           ShowIf{"stick2", "StickHitArr[2]"},
        ShowIf{"ladderrope1", "LadderRopeHitArr[1]"}, ShowIf{"ladderrope2", "LadderRopeHitArr[2]"},
        ShowIf{"ladderrope3", "LadderRopeHitArr[3]"}, ShowIf{"ladderrope4", "LadderRopeHitArr[4]"}};
}
std::vector<Step> iconLadderParts() {
    return {ShowIf{"bb.stick1", "StickHitArr[1]"},
            ShowIf{"bb.stick2", "StickHitArr[2]"},
            ShowIf{"bb.ladderrope1", "LadderRopeHitArr[1]"},
            ShowIf{"bb.ladderrope2", "LadderRopeHitArr[2]"},
            ShowIf{"bb.ladderrope3", "LadderRopeHitArr[3]"},
            ShowIf{"bb.ladderrope4", "LadderRopeHitArr[4]"}};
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
         {{1, joined({{Stop{}, GoIf{kLadderWhole, "a2"}, Call{"LadderVisFun"}}, ladderParts()})},
          {2, joined({{Stop{}},
                      ladderParts(),
                      {PickUp{.instance = "ladder2",
                              .item = 61,
                              .taken = "LadderTakeArr[2]",
                              .takeFn = TakeFn{.name = "Ladder1TakeFun", .item = 4},
                              .icon = SetIcon{.item = 4, .frame = 2}}}})}}},
        // The ladder's icon (md4): whole, or broken with the parts fitted so far.
        {"dhdfhj_134",
         {{1, joined({{Stop{}, ChildAt{.child = "bb", .frame = 2, .when = kLadderWhole}},
                      iconLadderParts()})},
          {2, {Stop{}}}}},

        // The pieces board (mv16): three pieces, then the board slides away from the hammer.
        {"Symbol34_345",
         {{1,
           {Stop{}, GoIf{"Pieces_hitted", "a3"}, ShowIf{"piece1", "PieceHitArr[1]"},
            ShowIf{"piece2", "PieceHitArr[2]"}, ShowIf{"piece3", "PieceHitArr[3]"}}},
          {2, {Lock{}}},
          {24, {Unlock{}}},
          {25,
           {Stop{}, ShowIf{"piece1", "PieceHitArr[1]"}, ShowIf{"piece2", "PieceHitArr[2]"},
            ShowIf{"piece3", "PieceHitArr[3]"},
            PickUp{.instance = "hammer2",
                   .item = 41,
                   .taken = "HammerTakeArr[2]",
                   .alsoSet = {"FrmArr[16]"}}}}}},
        {"Symbol33_338",
         {{1,
           {Stop{}, ChildAt{.child = "box", .frame = 2, .when = "Pieces_hitted"},
            HideIf{"box.hammer2", "HammerTakeArr[2]"}, ShowIf{"box.piece1", "PieceHitArr[1]"},
            ShowIf{"box.piece2", "PieceHitArr[2]"}, ShowIf{"box.piece3", "PieceHitArr[3]"}}},
          {2, {Stop{}}}}},

        // The crowbars spot (mv45): the petrol can loosens the rust, the rod hooks out item 35,
        // the two crowbars together lever out item 59.
        {"Symbol86_534",
         {{1, {Stop{}, GoIf{"PetrolcanHitArr[1]", "a3"}}},
          {2, {Lock{}}},
          {66,
           {Stop{},
            Returns{.step = "PetrolcanHitArr[1]",
                    .once = "petrolcan1_hitted",
                    .handBack = "PetrolcanFun"},
            GoIf{"RodHitArr[1]", "a5"}}},
          {67, {Lock{}}},
          {126, {Unlock{}}},
          {127,
           {Stop{},
            PickUp{.instance = "rod2", .item = 35, .taken = "RodTakeArr[2]", .takenLabel = "a6"}}},
          {128,
           {Stop{}, GoIf{"Crowbars_hitted", "a8"}, GoIf{kCrowbarsIn, "a8"},
            ShowIf{"crowbar1", "CrowbarHitArr[1]"}, ShowIf{"crowbar2", "CrowbarHitArr[2]"}}},
          {129, {Lock{}}},
          {162, {Unlock{}}},
          {163,
           {Stop{}, ShowIf{"crowbar1", "CrowbarHitArr[1]"}, ShowIf{"crowbar2", "CrowbarHitArr[2]"},
            PickUp{.instance = "crowbar3",
                   .item = 59,
                   .taken = "CrowbarTakeArr[3]",
                   .alsoSet = {"FrmArr[45]"}}}}}},
        {"hdhdhdgh_526",
         {{1, {Stop{}, GoIf{"PetrolcanHitArr[1]", "a3"}}},
          {2, {Stop{}, GoIf{"RodHitArr[1]", "a5"}}},
          {3, {Stop{}, GoIf{"RodTakeArr[2]", "a6"}}},
          {4,
           {Stop{}, GoIf{"Crowbars_hitted", "a8"}, GoIf{kCrowbarsIn, "a8"},
            ShowIf{"crowbar1", "CrowbarHitArr[1]"}, ShowIf{"crowbar2", "CrowbarHitArr[2]"}}},
          {5, {Stop{}, HideIf{"crowbar3", "CrowbarTakeArr[3]"}}}}},

        // The bucket and pump (mv14): both set up, then lid, lever and latch in turn, then the
        // filled bucket (item 37).
        {"jojoSymbol32_309",
         {{1,
           {Stop{}, GoIf{kBucketAndPumpIn, "a2"}, ShowIf{"bucket1", "BucketHitArr[1]"},
            ShowIf{"pump1", "pump1_hitted"}}},
          {2,
           {Stop{}, ShowIf{"bucket1", "BucketHitArr[1]"}, ShowIf{"pump1", "pump1_hitted"},
            GoIf{"OpenArr[16]", "a4"}, Unlock{}, Door{.k = 16, .opened = "a4", .playFrom = "a3"}}},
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
           {Stop{}, GoIf{kBucketAndPumpIn, "a2"}, ShowIf{"bucket1", "BucketHitArr[1]"},
            ShowIf{"pump1", "pump1_hitted"}}},
          {2, {Stop{}, GoIf{"OpenArr[16]", "a4"}}},
          {3, {Stop{}, GoIf{"OpenArr[17]", "a6"}}},
          {4, {Stop{}, GoIf{"OpenArr[18]", "a8"}}},
          {5, {Stop{}, GoIf{"BucketTakeArr[3]", "a9"}}},
          {6, {Stop{}}}}},

        // The wood pile's miniature (mv31); the pile itself is the class WoodPile.
        {"jgkgkkj_428",
         {{1, {Stop{}, GoIf{"GlassHitArr[3]", "a3"}}},
          {2,
           {Stop{}, HideIf{"wood1", "WoodArr[1]"}, HideIf{"wood2", "WoodArr[2]"},
            HideIf{"wood3", "WoodArr[3]"}, HideIf{"wood4", "WoodArr[4]"},
            HideIf{"wood5", "WoodArr[5]"}, HideIf{"wood6", "WoodArr[6]"},
            HideIf{"wood7", "WoodArr[7]"}, HideIf{"wood8", "WoodArr[8]"},
            HideIf{"rod1", "RodTakeArr[1]"}}}}},
    };
}

}  // namespace game::rows
