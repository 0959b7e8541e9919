/*
 * Scrolls a column of slots by moving the bar's content child up and down behind a fixed window.
 * Jumps by row and finger movement both end in one placing step, which clamps the offset, moves
 * the content and lights the arrows, while settling hands the movement to a tween. The first row
 * and the tween handle are shared state, and a running tween is stopped before the content is
 * moved directly. A bar has to be attached first, and if it is gone nothing moves.
 */
#include "game/inventory/inventory_bar_view.hpp"

#include <algorithm>
#include <cmath>

#include "game/shell/root_children.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

// The window onto the slots, in the bar's coordinates: seven rows from the first slot.
constexpr double kWindowTop = 58;
// 58 + 54 * 7 = 436.
constexpr double kWindowBottom =
    kWindowTop + InventoryBarView::kSlotSpacing * InventoryBarView::kVisibleSlots;
constexpr double kBarWidth = 100;
constexpr double kArrowIdleAlpha = 0.35;
constexpr double kSettleSeconds = 0.25;

// Ten items give row 3, so rows 3 to 9 fill the window. Seven items or fewer give 0, and the list
// cannot scroll.
int lastFirstRow(int itemCount) {
    return std::max(0, itemCount - InventoryBarView::kVisibleSlots);
}

// An offset of 80 is 1.48 rows and gives row 1, while 82 is 1.52 rows and gives row 2.
int nearestRow(double offset, int itemCount) {
    const int row = static_cast<int>(std::lround(offset / InventoryBarView::kSlotSpacing));
    return std::clamp(row, 0, lastFirstRow(itemCount));
}

}  // namespace

// Stops a glide begun on the previous bar and resets the row, but leaves the content where it is
// until the next refresh.
void InventoryBarView::attach(const rt::DisplayPtr& bar) {
    bar_ = bar;
    firstRow_ = 0;
    settling_.stop();
}

void InventoryBarView::scrollBy(int rows, int itemCount) {
    show(firstRow_ + rows, itemCount);
}

std::optional<rt::Point> InventoryBarView::local(rt::Point stagePoint) const {
    auto bar = bar_.lock();
    if (!bar || !bar->onScreen()) return std::nullopt;
    return bar->stageToLocal(stagePoint);
}

bool InventoryBarView::withinWidth(rt::Point stagePoint) const {
    const std::optional<rt::Point> p = local(stagePoint);
    return p && p->x >= 0 && p->x <= kBarWidth;
}

bool InventoryBarView::contains(rt::Point stagePoint) const {
    const std::optional<rt::Point> p = local(stagePoint);
    return p && withinWidth(stagePoint) && p->y >= 0 && p->y <= rt::Stage::kHeight;
}

// Scrolling down moves the content up, hence the sign: a content y of -108 is an offset of 108,
// two rows. During a glide this is the momentary position, while firstRow_ already names the
// destination.
double InventoryBarView::offset() const {
    auto bar = bar_.lock();
    auto content = bar ? bar->childByName("content") : nullptr;
    return content ? -content->y() : 0;
}

double InventoryBarView::maxOffset(int itemCount) {
    return kSlotSpacing * lastFirstRow(itemCount);
}

void InventoryBarView::follow(double offset, int itemCount) {
    settling_.stop();
    place(offset, itemCount);
}

void InventoryBarView::settle(double offset, int itemCount) {
    settling_.stop();
    auto bar = bar_.lock();
    auto content = bar ? bar->childByName("content") : nullptr;
    if (!content) return;
    // The row and the arrows take their final state before the glide starts. With ten items, an
    // offset of 150 picks row 3 and glides to 162.
    firstRow_ = nearestRow(offset, itemCount);
    const double target = kSlotSpacing * firstRow_;
    lightArrows(*bar, target, itemCount);
    settling_ = bar->runtime().tweens().to(content, kSettleSeconds, {.y = -target});
}

bool InventoryBarView::stopGlide() {
    // Read before the stop, because afterwards the handle could no longer tell.
    const bool running = settling_.running();
    settling_.stop();
    return running;
}

void InventoryBarView::show(int row, int itemCount) {
    settling_.stop();
    firstRow_ = std::clamp(row, 0, lastFirstRow(itemCount));
    place(kSlotSpacing * firstRow_, itemCount);
}

// Shows the slots scrolled by `offset`, kept within the rows there are.
void InventoryBarView::place(double offset, int itemCount) {
    auto bar = bar_.lock();
    if (!bar) return;
    // The upper bound is never below zero, as std::clamp requires, because lastFirstRow() stops at
    // 0.
    const double shown = std::clamp(offset, 0.0, maxOffset(itemCount));
    if (auto content = bar->childByName("content")) {
        content->setChildWindow(rt::Rect{0, kWindowTop, kBarWidth, kWindowBottom});
        content->setY(-shown);
    }
    // Between two rows, as under a finger, this keeps the nearer one, so a later refresh or arrow
    // press starts from a whole row.
    firstRow_ = nearestRow(shown, itemCount);
    lightArrows(*bar, shown, itemCount);
}

// When the whole list fits, the offset and its maximum are both 0 and both arrows are dim.
void InventoryBarView::lightArrows(rt::DisplayObject& bar, double offset, int itemCount) {
    if (auto up = bar.childByName(root::pannals_bar_up.child))
        up->setAlpha(offset > 0 ? 1 : kArrowIdleAlpha);
    if (auto down = bar.childByName(root::pannals_bar_down.child)) {
        down->setAlpha(offset < maxOffset(itemCount) ? 1 : kArrowIdleAlpha);
    }
}

}  // namespace game
