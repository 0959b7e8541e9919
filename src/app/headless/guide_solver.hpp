// Follows the game's guide as a player would: from wherever the game stands it goes to the
// next step's place by the game's own controls (the menu's buttons, the arrows, the views, the
// Down button, the inventory bar and the examine panel), does the step by taps and drags, lets
// the game come to rest, and goes on.
#pragma once

#include <functional>
#include <optional>

#include "game/game.hpp"
#include "runtime/runtime.hpp"

namespace headless {

// At most this many steps when following to the end.
inline constexpr int kMostGuideSteps = 2000;

// The number of the guide's next step, 0 when none is left (the end screen).
int guideNext(game::Game& game);
int guideRemaining(game::Game& game);

// Follows `steps` steps, or to the end screen (at most kMostGuideSteps). Throws ActionError
// naming the step and the state where it cannot go on.
void followGuide(game::Game& game, const std::function<void(double ms)>& wait,
                 std::optional<int> steps);

}  // namespace headless
