// How far the game clock and the score count: ten years of play, beyond any real game. The clock
// stops there, so neither ever overflows, and a save record beyond it is damaged.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int kPointsPerSecond = 7;
inline constexpr int kMaxPlaySeconds = 10 * 366 * 24 * 60 * 60;
// Seven points a second for ten years no longer fit in 32 bits.
inline constexpr std::int64_t kMaxScore = std::int64_t{kPointsPerSecond} * kMaxPlaySeconds;

}  // namespace game
