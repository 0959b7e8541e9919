/*
 * Runs scheduled actions in order of due time, moving now_ forward to each one's moment; a Timer
 * repeats by scheduling its next event whenever one fires.
 */
#include "runtime/clock.hpp"

namespace rt {

Clock::EventId Clock::schedule(Ticks at, std::function<void()> action) {
    const EventId id = nextId_++;
    // A past time is raised to now: asked for 500 with the clock at 2000, the event is due at
    // 2000.
    events_.emplace(std::make_pair(std::max(at, now_), id), std::move(action));
    return id;
}

void Clock::cancel(EventId id) {
    for (auto it = events_.begin(); it != events_.end(); ++it) {
        if (it->first.second == id) {
            events_.erase(it);
            return;
        }
    }
}

std::optional<Clock::Ticks> Clock::nextDue() const {
    if (events_.empty()) return std::nullopt;
    return events_.begin()->first.first;
}

bool Clock::runNext(Ticks until) {
    if (events_.empty()) return false;
    const auto first = events_.begin();
    const Ticks due = first->first.first;
    if (due > until) return false;
    // Taken out of the map before it runs, since the action may itself schedule or cancel events.
    std::function<void()> action = std::move(first->second);
    events_.erase(first);
    if (due > now_) now_ = due;
    action();
    return true;
}

Timer::Timer(Clock& clock, double delayMs, std::function<void()> onTick)
    : clock_(clock), delayMs_(delayMs), onTick_(std::move(onTick)) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (!running()) arm();
}

void Timer::stop() {
    if (pending_) clock_.cancel(*pending_);
    pending_.reset();
}

void Timer::arm() {
    pending_ = clock_.schedule(clock_.now() + Clock::fromMs(delayMs_), [this] {
        pending_.reset();
        arm();  // the next tick is counted from this one, before the handler may stop us
        // A copy, so the handler may destroy this timer while it runs.
        auto tick = onTick_;
        tick();
    });
}

}  // namespace rt
