#include "game/inventory/inventory_bar_view.hpp"

#include <algorithm>

namespace game {
namespace {

// The window onto the slots, in the bar's coordinates: seven rows from the first slot.
constexpr double kWindowTop = 58;
constexpr double kWindowBottom = kWindowTop + InventoryBarView::kSlotSpacing * 7;
constexpr double kBarWidth = 100;
constexpr double kArrowIdleAlpha = 0.35;

}  // namespace

void InventoryBarView::scrollBy(int rows, int itemCount) {
    show(firstRow_ + rows, itemCount);
}

void InventoryBarView::show(int row, int itemCount) {
    auto bar = bar_.lock();
    if (!bar) return;
    const int lastFirstRow = std::max(0, itemCount - kVisibleSlots);
    firstRow_ = std::clamp(row, 0, lastFirstRow);
    if (auto content = bar->childByName("content")) {
        content->setChildWindow(rt::Rect{0, kWindowTop, kBarWidth, kWindowBottom});
        content->setY(-kSlotSpacing * firstRow_);
    }
    if (auto up = bar->childByName("bar_up")) up->setAlpha(firstRow_ > 0 ? 1 : kArrowIdleAlpha);
    if (auto down = bar->childByName("bar_down")) {
        down->setAlpha(firstRow_ < lastFirstRow ? 1 : kArrowIdleAlpha);
    }
}

}  // namespace game
