// The one clock of the runtime: content frames, repeating timers and one-shot delays.
// Time is counted in ticks of 1/60000 s, so milliseconds and 60 fps frames are both exact.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace rt {

class Clock {
  public:
    using Ticks = std::int64_t;
    using EventId = std::uint64_t;
    static constexpr Ticks kTicksPerMs = 60;
    static constexpr Ticks kTicksPerFrame = 1000;

    static Ticks fromMs(double ms) { return static_cast<Ticks>(ms * kTicksPerMs + 0.5); }

    Ticks now() const { return now_; }
    double nowMs() const { return static_cast<double>(now_) / kTicksPerMs; }

    EventId schedule(Ticks at, std::function<void()> action);
    void cancel(EventId id);
    std::optional<Ticks> nextDue() const;
    // Runs the earliest event if it is due at or before `until`; time moves to its moment.
    bool runNext(Ticks until);
    void moveTo(Ticks at) { now_ = std::max(now_, at); }

  private:
    Ticks now_ = 0;
    EventId nextId_ = 1;
    // Ordered by due time, then by scheduling order.
    std::map<std::pair<Ticks, EventId>, std::function<void()>> events_;
};

// A repeating timer (a handle the game owns); destroying it stops it.
class Timer {
  public:
    Timer(Clock& clock, double delayMs, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();  // from now; starting a running timer changes nothing
    void stop();
    bool running() const { return pending_.has_value(); }
    double delayMs() const { return delayMs_; }

  private:
    void arm();
    Clock& clock_;
    double delayMs_;
    std::function<void()> onTick_;
    std::optional<Clock::EventId> pending_;
};

}  // namespace rt
