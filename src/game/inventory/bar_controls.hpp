// How the player scrolls the inventory bar: its two arrows (a page a tap, repeating while
// held), a swipe along the bar and the mouse wheel over it. Scrolling changes nothing of the
// game and makes no sound.
#pragma once

#include "game/inventory/bar_swipe.hpp"
#include "runtime/display_object.hpp"

namespace game {

class Ads;

class BarControls {
  public:
    // Arms the arrows of the bar `pannals` and its swipe, and the wheel over it.
    void arm(Ads& root);

  private:
    void pressArrow(Ads& root, const rt::DisplayPtr& arrow, int direction);
    void holdArrow(Ads& root, const rt::DisplayPtr& arrow, int direction, int press, double ms);
    void beginSwipe(Ads& root, const rt::TouchEvent& event);
    void moveSwipe(Ads& root, rt::Point at);
    void endSwipe(Ads& root, rt::Point at);
    void stopFollowing(Ads& root);
    void turnWheel(Ads& root, rt::Point at, double steps);

    BarSwipe swipe_;
    bool stoppedGlide_ = false;  // the press stopped the slots on their way to a row
    int arrowPresses_ = 0;       // a held arrow repeats only for the press that is still down
};

}  // namespace game
