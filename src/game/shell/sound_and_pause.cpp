// The pause menu's button and its sound switch: the pause holds the clock and the countdown.
#include "game/shell/ads.hpp"
#include "game/shell/root_children.hpp"
#include "runtime/runtime.hpp"

namespace game {

void Ads::mutefun() {
    playSound("Button");
    if (clock_.paused()) return;
    if (auto menu = childByName(root::mute_bg)) menu->setVisible(true);
    clock_.pause();
}

void Ads::MutePauseFun() {
    playSound("Button");
    clock_.resume();
}

void Ads::BgonFun() {
    if (auto menu = clip(root::mute_bg)) {
        if (auto soundSwitch = menu->clip("bg_snd")) soundSwitch->gotoAndStop(1);
    }
}

}  // namespace game
