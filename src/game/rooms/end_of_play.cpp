// What the final door does to the root clip once its key is in: no view counts as open, the
// navigation goes, the interstitial countdown stops, and the end screen follows its animation.
#include "game/rooms/scene_table.hpp"
#include "game/shell/ads.hpp"
#include "game/shell/root_children.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"

namespace game {

void Ads::clearDownPressed() {
    state_.downPressed = false;
}

void Ads::clearTopCount() {
    state_.TopCount = 0;
}

void Ads::hideNavigationButtons() {
    for (std::string_view name : {"Right_btn", "Left_btn", "Down_btn"}) {
        if (auto button = childByName(name)) button->setVisible(false);
    }
}

void Ads::setGameOver() {
    gameStatus = true;
}

void Ads::showEndScreen() {
    gotoAndStop("finalpages");
}

void Ads::allremovedfuns() {
    clock_.stopClock();
    for (std::string_view name : kNavigationButtons) {
        if (auto button = childByName(name)) {
            button->removeTouchListener(rt::TouchKind::Press, std::string(name) + "Fun");
        }
    }
    if (auto pause = childByName(root::mute_btn))
        pause->removeTouchListener(rt::TouchKind::Press, "mutefun");
    inventory_.disarm();
    drag_.stopResolvingDrops();
}

}  // namespace game
