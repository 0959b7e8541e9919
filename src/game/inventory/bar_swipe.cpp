#include "game/inventory/bar_swipe.hpp"

#include <algorithm>
#include <cmath>

#include "game/inventory/inventory_bar_view.hpp"

namespace game {
namespace {

// How far the finger moves before the touch is told a scroll or an item drag.
constexpr double kDecideDistance = 8;
// The finger's speed is read over this last stretch of time.
constexpr double kSpeedWindowMs = 100;
// Slower than this (units per ms) is no flick; a flick carries on for this long at its speed,
// at most a page.
constexpr double kFlickSpeed = 0.3;
constexpr double kCarryMs = 100;
constexpr double kMostCarry = InventoryBarView::kSlotSpacing * InventoryBarView::kPageRows;

}  // namespace

void BarSwipe::begin(rt::Point at, double nowMs, double offset, double maxOffset) {
    mode_ = Mode::Undecided;
    pressed_ = at;
    lastY_ = at.y;
    offset_ = offset;
    maxOffset_ = maxOffset;
    samples_.clear();
    samples_.push_back({nowMs, at.y});
}

BarSwipe::Mode BarSwipe::move(rt::Point at, bool onBar, double nowMs) {
    if (mode_ == Mode::Undecided) {
        const double dx = std::abs(at.x - pressed_.x);
        const double dy = std::abs(at.y - pressed_.y);
        if (!onBar) {
            mode_ = Mode::Idle;  // it left the bar first: an item drag
        } else if (std::max(dx, dy) >= kDecideDistance) {
            mode_ = dy > dx ? Mode::Scrolling : Mode::Idle;
        }
    }
    if (mode_ == Mode::Scrolling) follow(at, nowMs);
    return mode_;
}

double BarSwipe::release(rt::Point at, double nowMs) {
    if (mode_ != Mode::Scrolling) return offset_;
    follow(at, nowMs);
    mode_ = Mode::Idle;
    const double v = speed(nowMs);
    if (std::abs(v) < kFlickSpeed) return offset_;
    return offset_ - std::clamp(v * kCarryMs, -kMostCarry, kMostCarry);
}

// The slots move with the finger from where it is now, so a finger that went past an end
// moves them again as soon as it turns back.
void BarSwipe::follow(rt::Point at, double nowMs) {
    offset_ = std::clamp(offset_ - (at.y - lastY_), 0.0, maxOffset_);
    lastY_ = at.y;
    samples_.push_back({nowMs, at.y});
    while (samples_.size() > 1 && samples_.front().ms < nowMs - kSpeedWindowMs) {
        samples_.pop_front();
    }
}

double BarSwipe::speed(double nowMs) const {
    const Sample& first = samples_.front();
    const double ms = nowMs - first.ms;
    if (ms <= 0) return 0;  // moved in no time at all: no speed to carry on with
    return (samples_.back().y - first.y) / ms;
}

}  // namespace game
