// A request made again after a failure, later each time: 2 s, doubling up to 120 s, back to
// 2 s after a success. One retry waits at a time, and it is dropped when its condition no
// longer holds when it falls due.
#pragma once

#include <functional>
#include <optional>

#include "runtime/clock.hpp"

namespace rt {
class Runtime;
}

namespace game {

class RetryBackoff {
  public:
    static constexpr double kFirstDelayMs = 2000;
    static constexpr double kLongestDelayMs = 120000;

    explicit RetryBackoff(rt::Runtime& runtime) : runtime_(runtime) {}
    ~RetryBackoff();
    RetryBackoff(const RetryBackoff&) = delete;
    RetryBackoff& operator=(const RetryBackoff&) = delete;

    // Runs `retry` after the current delay if `stillWanted` then holds. Nothing new is
    // scheduled while a retry waits.
    void schedule(std::function<bool()> stillWanted, std::function<void()> retry);
    // The request succeeded: the next failure waits the first delay again.
    void succeeded() { delayMs_ = kFirstDelayMs; }

  private:
    void cancel();

    rt::Runtime& runtime_;
    double delayMs_ = kFirstDelayMs;
    std::optional<rt::Clock::EventId> pending_;
};

}  // namespace game
