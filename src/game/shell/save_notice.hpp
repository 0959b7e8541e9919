// Tells the player that a save could not be written (the earlier record stays on the device):
// once, the next time the game is in front, with a small notice over the game.
#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "runtime/clip.hpp"

namespace game {

// "Your progress could not be saved: " and the cause in the player's words.
std::string saveFailureText(const std::error_code& error);

class SaveNotice {
  public:
    // How long the notice shows unless the player taps it away.
    static constexpr double kShownMs = 6000;

    // The last save failed with `error` (empty when the cause is not known) / succeeded.
    void saveFailed(std::error_code error) { pending_ = error; }
    void saved() { pending_.reset(); }

    // The game is in front: shows the notice clip `saveNotice` of `root` if a failed save has
    // not been told yet.
    void showIfPending(rt::Clip& root);

  private:
    std::optional<std::error_code> pending_;
    int shown_ = 0;  // counts the showings, so an earlier one's end leaves a later one alone
};

}  // namespace game
