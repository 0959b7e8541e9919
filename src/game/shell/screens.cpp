// Start-up and the screens that are not scenes: splash frame, menu, instructions, end screen,
// and the four transitions New game, Next, Continue and Play again.
#include "game/rooms/scene_table.hpp"
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"

namespace game {

void Ads::frame1Loader() {
    hasWifi = false;
    hasMobile = false;
    if (auto notice = childByName(root::popUp)) notice->setVisible(false);
    isConnectionOn();
    services_.network->setChangeHandler([this] { onNetwork_ChangeHandler(); });
    stop();
    // Scaling the stage to the screen and single touch points are the window's job.
    resetvaribl();
    // These fields are reset at start-up only: resetvaribl, which Play again also runs, leaves
    // them alone, so the connection flags are not cleared by it for a new game.
    for (std::string_view name : {"gametimeStart", "gameStatus", "gametimePause", "timedeactive",
                                  "timeCnt", "min", "sec", "hasWifi", "hasMobile", "DragClip"}) {
        resetRootField(*this, name);
    }
    services_.app->handlers.stageActivate = [this] { onResume(); };
    // Installed on every platform: without them a desktop game would never be saved.
    services_.app->handlers.activate = [this] { handleActivate(); };
    services_.app->handlers.deactivate = [this] { handleDeactivate(); };
    services_.app->handlers.key = [this](platform::Key key) { handleKeys(key); };
    services_.app->handlers.quitRequest = [this] { onQuitRequest(); };
}

// The Continue button rests on frame 1 without a tap handler unless there is a record and it has
// no fault; only then does it go to frame 2 and react.
void Ads::frame2Menu() {
    stop();
    onButtonPress(root::rateBtn, "rate");
    onButtonPress(root::play_btn, "playNow1");
    auto continueButton = clip(root::loadbtn);
    if (!continueButton) return;
    if (save_.empty()) {
        continueButton->gotoAndStop(1);
        return;
    }
    if (auto fault = save_.fault()) {
        // A damaged record is no save: New game clears it.
        services_.log->write("The saved game cannot be continued: " + *fault);
        continueButton->gotoAndStop(1);
        return;
    }
    continueButton->gotoAndStop(2);
    continueButton->setButtonLook(true);
    continueButton->addTouchListener(rt::TouchKind::Tap, "loadbtn_fun",
                                     [this](const rt::TouchEvent&) { loadbtn_fun(); });
}

// The record is cleared on the press itself, before the instructions show, so turning back from
// there finds no earlier game to continue.
void Ads::playNow1() {
    playSound("Button");
    save_.clear();
    gotoAndStop(root::instrcutionpage);
}

void Ads::frame3Instructions() {
    stop();
    onButtonPress(root::rateBtn, "rate");
    onButtonPress(root::next_btns, "nxtpage");
}

// Play counts as begun from here: with monopen set, isConnectionOn raises the no-connection notice
// when the network is gone, and with gametimeStart set, it renews the banner when the network
// returns.
void Ads::nxtpage() {
    playSound("Button");
    state_.monopen = true;
    gametimeStart = true;
    initAds();
    showSmartBanner();
    gotoAndStop(kScenes.front().label);
}

void Ads::loadbtn_fun() {
    playSound("Button");
    showSmartBanner();
    // When loadFun returns false the menu stays as it is, and the flags that mark play as begun
    // are left unset.
    if (!loadFun()) return;
    state_.monopen = true;
    gametimeStart = true;
    startCountdownTimer();
    gotoAndStop(state_.lastFrame);
}

void Ads::frame11End() {
    stop();
    onButtonPress(root::rateBtn, "rate");
    state_.lastFrame = kEndFrame;
    save_.noteScene();
    // With this off, a returning connection no longer builds a banner over the end screen, and a
    // deactivation no longer sets timedeactive.
    gametimeStart = false;
    gameStatus = true;
    runtime().stage().setPointerVisible(true);
    destroyAd();
    if (auto scoreText = textField(root::total_txt)) scoreText->setText(std::to_string(score));
    onButtonPress(root::again_btn, "playNow");
}

void Ads::playNow() {
    playSound("Button");
    gametimeStart = false;
    gameStatus = false;
    clock_.dropCountdown();
    destroyAd();
    // The save is cleared before the jump because the menu's frame asks save_ whether Continue can
    // be offered.
    save_.clear();
    state_.reset_fun();
    resetvaribl();
    gotoAndStop(root::playpage);
}

// Shared by start-up and Play again. Among the fields is once, which isConnectionOn reads as a
// sign that play has begun and handleDeactivate as the condition for saving.
void Ads::resetvaribl() {
    for (std::string_view name :
         {"array", "timerbool", "once", "ef_mut", "timerunss", "score", "total", "coomonboo",
          "abcdefgh", "ans", "clueArr", "backArray", "objectTaken", "gesec", "puzzlearry", "arr",
          "dummyarry", "sub", "mm"}) {
        resetRootField(*this, name);
    }
}

}  // namespace game
