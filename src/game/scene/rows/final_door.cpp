// The final door of scene "main": the view clip mv5 itself. Tapped open, it takes the key (66);
// the key's use ends play at once and the escape animation leads to the end screen.
#include "game/scene/rows/rows.hpp"

namespace game::rows {

using namespace kit;

namespace {

constexpr const char* kKeyUsed = "KeyHitArr[4]";

}  // namespace

std::vector<ClipRow> finalDoor() {
    return {
        {"Symbol10_57",
         {{1, {Stop{}, GoIf{.when = kKeyUsed, .label = "a5"}}},
          {2,
           {Stop{}, GoIf{.when = kKeyUsed, .label = "a5"},
            TapTo{.instance = "door1", .label = "a3"}}},
          {3, {Stop{}, GoIf{.when = kKeyUsed, .label = "a5"}}},
          {4,
           {Lock{}, Call{"clearDownPressed"}, Call{"allremovedfuns"}, Call{"hideNavigationButtons"},
            Call{"clearTopCount"}, Call{"stopCountdownTimer"}, Call{"setGameOver"}}},
          {83, {Stop{}, Unlock{}, Call{"showEndScreen"}}}}},
    };
}

}  // namespace game::rows
