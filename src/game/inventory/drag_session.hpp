// The drag session: a press on an item in the bar opens the examine panel on it, or lifts it
// and drags its picture (the proxy `called`); the release tests the use rules, and a drop that
// none takes flies back to where it was pressed. A drop runs: the touch (press), this session,
// the rule table (use/use_rules.hpp), the consumption of what was used, the inventory.
#pragma once

#include "game/state/root_fields.hpp"
#include "runtime/display_object.hpp"
#include "runtime/handle.hpp"

namespace game {

class Ads;
class Inventory;

class DragSession {
  public:
    DragSession(Ads& root, DragFields& fields, Inventory& inventory);

    // A press on the bar's item clip: the examine panel opens on it, or it is lifted.
    void press(const rt::TouchEvent& event);
    // The examine panel's close button.
    void closePanel();
    // The release of a lifted item: the first use rule that holds, or a failed drop. Ignored
    // while the drop guard holds.
    void release();
    void failDrop();
    // A drag that became a scroll of the bar: the lifted item is back in its slot at once, as
    // a failed drop leaves it, with no flight back, no drop guard and no sound.
    void putBackLiftedItem();
    // The pointer shown again, the proxy no longer dragged, no release resolves a drop.
    void endStageDrag();
    // An item is lifted and the release that resolves its drop is still to come.
    bool dropPending() const;
    // No release resolves a drop any longer; a drag under way goes on (the end of play).
    void stopResolvingDrops();
    // A rule took the item: it leaves the bar.
    void consume();
    // The proxy flies back to where the item was pressed, input locked meanwhile.
    void flyBack();
    // After the flight: input unlocked, every item shown in its slot.
    void showItems();
    void endDropGuard();

    rt::Handle<rt::DisplayObject> anothermov;      // the item clip pressed
    rt::Handle<rt::DisplayObject> dummymovieclip;  // the proxy that is dragged

  private:
    Ads& root_;
    DragFields& fields_;
    Inventory& inventory_;
};

}  // namespace game
