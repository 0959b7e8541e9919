// The visible part of the inventory bar: one column of slots seen through a window, scrolled
// by its arrows, the finger and the mouse wheel when the list holds more items than it shows.
#pragma once

#include <optional>

#include "runtime/display_object.hpp"
#include "runtime/tween.hpp"

namespace game {

class InventoryBarView {
  public:
    static constexpr int kVisibleSlots = 7;
    static constexpr double kSlotSpacing = 54;  // between slot markers, in bar coordinates
    // An arrow scrolls a page: the rows shown less one, so one row stays in sight.
    static constexpr int kPageRows = kVisibleSlots - 1;

    // The bar clip `pannals`: sets the window and the arrows' look for `itemCount` items.
    void attach(const rt::DisplayPtr& bar);
    void scrollBy(int rows, int itemCount);
    // Shows slot 0 at the top, as after a fly-in.
    void showFirst(int itemCount) { show(0, itemCount); }
    // Keeps the rows shown within what `itemCount` items fill.
    void refresh(int itemCount) { show(firstRow_, itemCount); }
    // The row the bar shows at its top, or settles on while it moves.
    int firstRow() const { return firstRow_; }

    // Whether the stage point lies on the bar (its arrows included).
    bool contains(rt::Point stagePoint) const;
    // Whether the point lies within the bar's width: a finger there, however far up or down,
    // has not left the bar sideways.
    bool withinWidth(rt::Point stagePoint) const;
    // How far the slots are scrolled, in bar units (a whole row is kSlotSpacing), and the
    // furthest they can go for `itemCount` items.
    double offset() const;
    static double maxOffset(int itemCount);
    // The slots follow a finger: shown at `offset`, kept within the rows there are.
    void follow(double offset, int itemCount);
    // The slots glide from where they are to the whole row nearest `offset`.
    void settle(double offset, int itemCount);
    // Stops a glide where the slots are; whether one was running.
    bool stopGlide();

  private:
    void show(int row, int itemCount);
    void place(double offset, int itemCount);
    // The stage point in the bar's coordinates; nothing while the bar is not on screen.
    std::optional<rt::Point> local(rt::Point stagePoint) const;
    // Each arrow is lit while there is more to see its way from `offset`.
    static void lightArrows(rt::DisplayObject& bar, double offset, int itemCount);
    rt::Handle<rt::DisplayObject> bar_;
    rt::TweenHandle settling_;
    int firstRow_ = 0;
};

}  // namespace game
