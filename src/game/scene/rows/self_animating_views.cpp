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
ClipRow selfAnimatingView(std::string_view className, const char* startedBy, int buttonsFrame,
                          int stop, const char* once, const char* handBack, PickUp revealed,
                          bool unlocksWithArrows = false) {
    std::vector<Step> arrows{Call{"BtnVisible_Fun"}};
    if (unlocksWithArrows) arrows.push_back(Unlock{});
    return {className,
            {{1, {Stop{}, GoIf{startedBy, "a4"}}},
             {2, {Stop{}}},
             {3, {Lock{}}},
             {buttonsFrame, std::move(arrows)},
             {stop,
              {Stop{}, Returns{.step = startedBy, .once = once, .handBack = handBack},
               std::move(revealed)}}}};
}

}  // namespace

std::vector<ClipRow> selfAnimatingViews() {
    return {
        selfAnimatingView("Symbol19_295", "GlassHitArr[2]", 19, 20, "glass2_hitted", "GlassFun",
                          PickUp{"rope1", 20, "RopeTakeArr[1]"}, true),
        selfAnimatingView("Symbol25_314", "StoneHitArr[1]", 45, 46, "stone1_hitted", "StoneFun",
                          PickUp{"key2", 13, "KeyTakeArr[2]"}),
        selfAnimatingView("Symbol49_385", "HacksawPieceHitArr[2]", 50, 51, "hacksawpiece2_hitted",
                          "HacksawPieceFun", PickUp{"steelrod", 23, "steelrodNum"}),
        selfAnimatingView("Symbol57_401", "StoneHitArr[2]", 39, 40, "stone2_hitted", "StoneFun",
                          PickUp{"hammer1", 14, "HammerTakeArr[1]"}),
    };
}

}  // namespace game::rows
