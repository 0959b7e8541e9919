// The one-time entry into play, run by the first scene frame shown after Next or Continue.
#include "game/rooms/scene_table.hpp"
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"

namespace game {

// Scene frames call this each time they are shown, and the once flag lets only the first call
// through.
void Ads::coomonfunscalls() {
    if (once) return;
    if (auto notice = childByName(root::popUp)) notice->setVisible(false);
    isConnectionOn();
    if (auto menu = childByName(root::mute_bg)) menu->setVisible(false);
    armWalkthroughButton();
    once = true;
    startClockTimer();
    onButtonPress(root::Right_btn, "Right_btnFun");
    onButtonPress(root::Left_btn, "Left_btnFun");
    onButtonPress(root::Up_btn, "Up_btnFun");
    onButtonPress(root::mute_btn, "mutefun");
    state_.HitClip = false;
    DragClip = false;
    // With a view still open, the buttons are left to sceneFrame().
    if (state_.TopCount == 0) BtnVisible_Fun();
    if (!array.empty()) layOutBar();
    showSmartBanner();
    ResumeTextFun();
    // The final key is already in, so play ends here and the root leaves the scene frame.
    // sceneFrame() checks for that after the call.
    if (state_.KeyHitArr.is(4)) {
        allremovedfuns();
        showEndScreen();
        return;
    }
    inventrys();
}

}  // namespace game
