// The final door of scene "main": the view clip mv5 itself. Tapped open, it takes the key (66);
// the key's use ends play at once and the escape animation leads to the end screen.
#include "game/scene/rows/rows.hpp"

#include "game/shell/ads.hpp"

namespace game::rows {

using namespace kit;

namespace {

constexpr const char* kKeyUsed = "KeyHitArr[4]";

}  // namespace

std::vector<ClipRow> finalDoor() {
    return {
        {"Symbol10_57",
         {{1, {Stop{}, GoIf{kKeyUsed, "a5"}}},
          {2, {Stop{}, GoIf{kKeyUsed, "a5"}, TapTo{"door1", "a3"}}},
          {3, {Stop{}, GoIf{kKeyUsed, "a5"}}},
          {4,
           {Lock{}, Call{&Ads::clearDownPressed}, Call{&Ads::allremovedfuns},
            Call{&Ads::hideNavigationButtons}, Call{&Ads::clearTopCount},
            Call{&Ads::stopCountdownTimer}, Call{&Ads::setGameOver}}},
          {83, {Stop{}, Unlock{}, Call{&Ads::showEndScreen}}}}},
    };
}

}  // namespace game::rows
