// The visible part of the inventory bar: one column of slots seen through a window, scrolled by
// two arrows when the list holds more items than the window shows.
#pragma once

#include <memory>

#include "runtime/display_object.hpp"

namespace game {

class InventoryBarView {
  public:
    static constexpr int kVisibleSlots = 7;
    static constexpr double kSlotSpacing = 54;  // between slot markers, in bar coordinates

    // The bar clip `pannals`: sets the window and the arrows' look for `itemCount` items.
    void attach(const rt::DisplayPtr& bar) { bar_ = bar, firstRow_ = 0; }
    void scrollBy(int rows, int itemCount);
    // Shows slot 0 at the top, as after a fly-in.
    void showFirst(int itemCount) { show(0, itemCount); }
    // Keeps the rows shown within what `itemCount` items fill.
    void refresh(int itemCount) { show(firstRow_, itemCount); }
    int firstRow() const { return firstRow_; }

  private:
    void show(int row, int itemCount);
    rt::Handle<rt::DisplayObject> bar_;
    int firstRow_ = 0;
};

}  // namespace game
