/*
 * Runs two one-second timers over the shared ClockFields: one counts play time and score, the
 * other counts down to the interstitial's animation. Both keep firing while play is held, and each
 * tick decides from the flags whether it counts. The animation holds both until
 * endCountdownAnimation() moves its clip on.
 */
#include "game/shell/game_clock.hpp"

#include <algorithm>
#include <string>

#include "game/shell/root_children.hpp"
#include "game/shell/shell_clip_children.hpp"
#include "runtime/runtime.hpp"
#include "runtime/text_field.hpp"

namespace game {
namespace {

constexpr double kTickMs = 1000;

// Pads to at least two digits: 7 gives "07", 12 stays "12".
std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

GameClock::GameClock(rt::Clip& root, ClockFields& fields, const MyVar& state)
    : root_(root), fields_(fields), state_(state) {}

void GameClock::tick() {
    ClockFields& f = fields_;
    if (f.timerbool || !f.gametimeStart || f.timedeactive || f.gametimePause || state_.monVal ||
        state_.Hint_clicked || countdownShowing() || f.timerunss >= kMaxPlaySeconds) {
        return;
    }
    ++f.timerunss;
    // With timerunss at 65 this gives "01" and, below, "05", shown as "01:05".
    f.min = twoDigits(f.timerunss / 60);
    f.sec = twoDigits(f.timerunss % 60);
    // The score stops at its limit as the clock does, so every record saved loads again.
    f.score = std::min(f.score + kPointsPerSecond, kMaxScore);
    if (auto clock = root_.textField(root::timer_txt)) clock->setText(f.min + ":" + f.sec);
}

void GameClock::startClock() {
    // Assigning to gid destroys the timer held before, so repeated starts leave one clock.
    gid = std::make_unique<rt::Timer>(root_.runtime().clock(), kTickMs, [this] { tick(); });
    gid->start();
}

void GameClock::stopClock() {
    if (gid) gid->stop();
}

void GameClock::beginCountdown() {
    // Once gameStatus is set, no new countdown begins and the one held is released.
    if (fields_.gameStatus) {
        dropCountdown();
        return;
    }
    fields_.timeCnt = kCountdownSeconds;
    startCountdown();
}

void GameClock::countdownTick() {
    const ClockFields& f = fields_;
    if (f.timedeactive || !f.gametimeStart || f.gametimePause || state_.monVal ||
        state_.Hint_clicked || countdownShowing() || f.gameStatus) {
        return;
    }
    fields_.timeCnt -= 1;
    if (fields_.timeCnt <= 0) {
        // Refilled before the animation shows, so the next round starts from the full count.
        fields_.timeCnt = kCountdownSeconds;
        if (auto countdown = root_.clip(root::nMc)) countdown->gotoAndStop(countdown_holder::adv);
        startCountdown();
    }
}

// Leaves timeCnt alone, so a countdown paused at 12 goes on from 12; beginCountdown() is what
// refills it.
void GameClock::startCountdown() {
    tInt =
        std::make_unique<rt::Timer>(root_.runtime().clock(), kTickMs, [this] { countdownTick(); });
    tInt->start();
}

void GameClock::stopCountdown() {
    if (tInt) tInt->stop();
}

void GameClock::dropCountdown() {
    tInt.reset();
}

bool GameClock::countdownShowing() const {
    auto countdown = root_.clip(root::nMc);
    return countdown && countdown->currentLabel() == countdown_holder::adv;
}

std::shared_ptr<rt::Clip> GameClock::countdownAnimation() const {
    auto countdown = root_.clip(root::nMc);
    return countdown ? countdown->clip(root::nMc_ins.child) : nullptr;
}

void GameClock::endCountdownAnimation() {
    startCountdown();
    if (auto countdown = root_.clip(root::nMc)) countdown->gotoAndStop(countdown_holder::ends);
}

void GameClock::pause() {
    // gametimePause holds both ticks and timerbool only the clock's, so a timer started during the
    // pause still counts nothing.
    fields_.gametimePause = true;
    fields_.timerbool = true;
    stopCountdown();
    stopClock();
}

void GameClock::resume() {
    fields_.timerbool = false;
    fields_.gametimePause = false;
    startCountdown();
    startClock();
}

}  // namespace game
