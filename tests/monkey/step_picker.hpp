// Picks the random player's next script line from what the application shows now.
#pragma once

#include <random>
#include <string>

#include "session.hpp"

namespace monkey {

class StepPicker {
  public:
    explicit StepPicker(std::uint64_t seed) : rng_(seed) {}

    std::string next(Session& session);
    // Whether a run starts on a saved record, and which.
    std::size_t pick(std::size_t count) { return between(0, static_cast<long>(count) - 1); }
    bool chance(int percent) { return between(1, 100) <= percent; }

  private:
    long between(long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(rng_);
    }

    std::mt19937_64 rng_;
};

}  // namespace monkey
