// The four close-up views that carry their own animation: the use rule closes the close-up and
// plays "a3" on the view clip, which ends as part of the scene with the thing revealed, the
// scene's arrows back and the used tool handed back once.
#include "game/scene/rows/rows.hpp"

namespace game::rows {

using namespace kit;

namespace {

// Frames 1 and 2 rest (frame 1 restores to "a4" once the step is done); "a3" on frame 3 locks;
// `buttonsFrame` brings the scene's arrows back; the stop frame "a4" hands the tool back once
// (`once`, `handBack`) and arms the thing revealed. Only a view whose tool is not handed back
// last unlocks input itself, with the arrows.
struct SelfAnimatingView {
    std::string_view className;
    const char* startedBy;
    int buttonsFrame;
    int stop;
    const char* once;
    const char* handBack;
    PickUp revealed;
    bool unlocksWithArrows = false;
};

ClipRow selfAnimatingView(SelfAnimatingView view) {
    std::vector<Step> arrows{Call{"BtnVisible_Fun"}};
    if (view.unlocksWithArrows) arrows.push_back(Unlock{});
    return {
        view.className,
        {{1, {Stop{}, GoIf{.when = view.startedBy, .label = "a4"}}},
         {2, {Stop{}}},
         {3, {Lock{}}},
         {view.buttonsFrame, std::move(arrows)},
         {view.stop,
          {Stop{}, Returns{.step = view.startedBy, .once = view.once, .handBack = view.handBack},
           std::move(view.revealed)}}}};
}

}  // namespace

std::vector<ClipRow> selfAnimatingViews() {
    return {
        selfAnimatingView(
            {.className = "Symbol19_295",
             .startedBy = "GlassHitArr[2]",
             .buttonsFrame = 19,
             .stop = 20,
             .once = "glass2_hitted",
             .handBack = "GlassFun",
             .revealed = PickUp{.instance = "rope1", .item = 20, .taken = "RopeTakeArr[1]"},
             .unlocksWithArrows = true}),
        selfAnimatingView(
            {.className = "Symbol25_314",
             .startedBy = "StoneHitArr[1]",
             .buttonsFrame = 45,
             .stop = 46,
             .once = "stone1_hitted",
             .handBack = "StoneFun",
             .revealed = PickUp{.instance = "key2", .item = 13, .taken = "KeyTakeArr[2]"}}),
        selfAnimatingView(
            {.className = "Symbol49_385",
             .startedBy = "HacksawPieceHitArr[2]",
             .buttonsFrame = 50,
             .stop = 51,
             .once = "hacksawpiece2_hitted",
             .handBack = "HacksawPieceFun",
             .revealed = PickUp{.instance = "steelrod", .item = 23, .taken = "steelrodNum"}}),
        selfAnimatingView(
            {.className = "Symbol57_401",
             .startedBy = "StoneHitArr[2]",
             .buttonsFrame = 39,
             .stop = 40,
             .once = "stone2_hitted",
             .handBack = "StoneFun",
             .revealed = PickUp{.instance = "hammer1", .item = 14, .taken = "HammerTakeArr[1]"}}),
    };
}

}  // namespace game::rows
