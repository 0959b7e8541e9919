// How the player scrolls the inventory bar: its two arrows (a page a tap, repeating while
// held), a swipe along the bar and the mouse wheel over it. Scrolling changes nothing of the
// game and makes no sound.
#pragma once

#include "game/inventory/bar_swipe.hpp"
#include "game/inventory/inventory_bar_view.hpp"
#include "game/state/root_fields.hpp"
#include "runtime/display_object.hpp"

namespace rt {
class Runtime;
}

namespace game {

class DragSession;

class BarControls {
  public:
    // `view` shows the bar, `items` the list it holds.
    BarControls(rt::Runtime& runtime, InventoryBarView& view, const InventoryFields& items);

    // Arms the arrows of the bar clip `pannals` and its swipe, and the wheel over it. A swipe
    // that starts on an item `drag` has lifted puts the item back first.
    void arm(const rt::DisplayPtr& bar, DragSession& drag);

  private:
    int itemCount() const { return static_cast<int>(items_.array.size()); }
    void pressArrow(const rt::DisplayPtr& arrow, int direction);
    void holdArrow(const rt::DisplayPtr& arrow, int direction, int press, double ms);
    void beginSwipe(const rt::TouchEvent& event, DragSession& drag);
    void moveSwipe(rt::Point at, DragSession& drag);
    void endSwipe(rt::Point at);
    void stopFollowing();
    void turnWheel(rt::Point at, double steps);

    rt::Runtime& runtime_;
    InventoryBarView& view_;
    const InventoryFields& items_;
    BarSwipe swipe_;
    bool stoppedGlide_ = false;  // the press stopped the slots on their way to a row
    int arrowPresses_ = 0;       // a held arrow repeats only for the press that is still down
};

}  // namespace game
