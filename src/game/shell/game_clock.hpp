// The game clock and score, and the interstitial countdown, with the pause that holds both.
// The clock counts a second of play and seven points a second while the game is in play and in
// front, not paused, no notice or question up and no countdown animation showing; the countdown
// shows its animation when it runs out.
#pragma once

#include <memory>

#include "game/state/my_var.hpp"
#include "game/state/root_fields.hpp"
#include "runtime/clip.hpp"
#include "runtime/clock.hpp"

namespace game {

class GameClock {
  public:
    // `root` is the root clip, which holds the clock text `timer_txt` and the countdown `nMc`;
    // `state` tells whether a notice or a question is up.
    GameClock(rt::Clip& root, ClockFields& fields, const MyVar& state);

    // A second of the clock: the clock and the score count on, the clock text shows it.
    void tick();
    // A new one-second timer replaces the one held before, so there is never more than one.
    void startClock();
    void stopClock();

    // The countdown starts from full, unless the game is over.
    void beginCountdown();
    // A second of the countdown; at zero its animation shows and it starts again from full.
    void countdownTick();
    void startCountdown();
    void stopCountdown();
    // The countdown's timer gone: it runs no more until started again.
    void dropCountdown();
    // The countdown clip `nMc` is at "adv": its animation shows, the counts hold.
    bool countdownShowing() const;
    // Its animation `nMc.ins`, while it shows; null otherwise.
    std::shared_ptr<rt::Clip> countdownAnimation() const;
    // The animation has run: the countdown starts again from full, `nMc` back at "ends".
    void endCountdownAnimation();

    bool paused() const { return fields_.gametimePause; }
    // Both held / both running again.
    void pause();
    void resume();

  private:
    rt::Clip& root_;
    ClockFields& fields_;
    const MyVar& state_;
    std::unique_ptr<rt::Timer> gid;   // the clock's one-second timer
    std::unique_ptr<rt::Timer> tInt;  // the interstitial countdown's one-second timer
};

}  // namespace game
