// What the final door does to the root clip once its key is in: no view counts as open, the
// navigation goes, the interstitial countdown stops, and the end screen follows its animation.
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"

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

void Ads::stopCountdownTimer() {
    if (tInt) tInt->stop();
}

void Ads::setGameOver() {
    gameStatus = true;
}

void Ads::showEndScreen() {
    gotoAndStop("finalpages");
}

}  // namespace game
