/*
 * Holds at most one delayed retry on the runtime's clock and lengthens the wait with each one
 * scheduled; the destructor cancels it because its callback captures this.
 */
#include "game/services/retry_backoff.hpp"

#include <algorithm>

#include "runtime/runtime.hpp"

namespace game {

RetryBackoff::~RetryBackoff() {
    cancel();
}

void RetryBackoff::schedule(std::function<bool()> stillWanted, std::function<void()> retry) {
    if (pending_) return;
    const double delay = delayMs_;
    // Waits run 2000, 4000 and so on to 64000 ms, then stay at 120000, as 128000 is capped.
    delayMs_ = std::min(delayMs_ * 2, kLongestDelayMs);
    // The retry belongs to the root clip, whose services it asks again.
    pending_ =
        runtime_.delay(runtime_.root(), delay,
                       [this, stillWanted = std::move(stillWanted), retry = std::move(retry)] {
                           // Cleared first, so that a failure during retry can schedule the next
                           // one.
                           pending_.reset();
                           if (stillWanted()) retry();
                       });
}

void RetryBackoff::cancel() {
    if (!pending_) return;
    runtime_.clock().cancel(*pending_);
    pending_.reset();
}

}  // namespace game
