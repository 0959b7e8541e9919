// The game clock and score, sound effects, and the pause button.
#include <algorithm>

#include "game/shell/ads.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {
constexpr double kTickMs = 1000;

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}
}  // namespace

void Ads::gametimer() {
    if (timerbool || !gametimeStart || timedeactive || gametimePause || state_.monVal ||
        state_.Hint_clicked || countdownShowing() || timerunss >= kMaxPlaySeconds) {
        return;
    }
    ++timerunss;
    min = twoDigits(timerunss / 60);
    sec = twoDigits(timerunss % 60);
    // The score stops at its limit as the clock does, so every record saved loads again.
    score = std::min(score + kPointsPerSecond, kMaxScore);
    if (auto clock = textField("timer_txt")) clock->setText(min + ":" + sec);
}

void Ads::startClockTimer() {
    // A new timer replaces the one held before, so there is never more than one clock.
    gid = std::make_unique<rt::Timer>(runtime().clock(), kTickMs, [this] { gametimer(); });
    gid->start();
}

void Ads::startCountdownTimer() {
    tInt = std::make_unique<rt::Timer>(runtime().clock(), kTickMs, [this] { timerFun(); });
    tInt->start();
}

void Ads::playSound(std::string_view name) {
    if (ef_mut) return;
    services_.sound->play(name);
}

void Ads::mutefun() {
    playSound("Button");
    if (gametimePause) return;
    if (auto menu = childByName("mute_bg")) menu->setVisible(true);
    gametimePause = true;
    timerbool = true;
    stopCountdownTimer();
    if (gid) gid->stop();
}

void Ads::MutePauseFun() {
    playSound("Button");
    timerbool = false;
    gametimePause = false;
    startCountdownTimer();
    startClockTimer();
}

void Ads::BgonFun() {
    if (auto menu = clip("mute_bg")) {
        if (auto soundSwitch = menu->clip("bg_snd")) soundSwitch->gotoAndStop(1);
    }
}

}  // namespace game
