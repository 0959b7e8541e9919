// The inventory: the list of the items held (InventoryFields::array, the newest first), the bar
// that shows them (its view and its scrolling controls), the fly-in of an item taken and the
// counters of the counted items (state/counted_parts.hpp).
#pragma once

#include "game/inventory/bar_controls.hpp"
#include "game/inventory/inventory_bar_view.hpp"
#include "game/shell/input_lock.hpp"
#include "game/shell/sound_effects.hpp"
#include "game/state/counted_parts.hpp"
#include "game/state/my_var.hpp"
#include "game/state/root_fields.hpp"
#include "runtime/clip.hpp"
#include "runtime/display_object.hpp"

namespace game {

class DragSession;

class Inventory {
  public:
    // `root` is the root clip, which holds the bar `pannals`, the examine panel's close button
    // and the picture that flies in, `called`.
    Inventory(rt::Clip& root, InventoryFields& fields, MyVar& state, const SoundEffects& sounds,
              InputLock& input);

    InventoryBarView& view() { return barView_; }
    int count() const { return static_cast<int>(fields_.array.size()); }

    // Each item clip answers a press, the examine panel's close button its press, both handed
    // to `drag`; the bar's view and controls are set up (a swipe of the bar puts back what
    // `drag` lifted).
    void arm(DragSession& drag);
    // No item clip answers a press any longer.
    void disarm();
    // Each item held in its slot, in the order of the list.
    void layOut();
    // Each item clip at its resting frame.
    void restIcons();
    // The icon state clip pannals.content.md<id>.bb stops at `frame`.
    void setIconFrame(int id, int frame);
    // Every item clip visible again.
    void showAll();
    // The item of `item`'s clip used up: out of the list, its clip out of sight.
    void remove(rt::DisplayObject& item);

    // Taking an item: it enters the list at the front and its picture flies into the bar.
    void take(int id);
    // The fly-in's steps: input stays locked while the picture shrinks back and heads for
    // the bar; when it lands, the bar shows the new list from its top.
    void holdInput();
    void land(const rt::DisplayPtr& proxy);
    // Each item of the list shown at rest in its slot; input unlocked.
    void settleSlots();

    // A counted item's part counter on its icon; it ends a short zoom, so it also unlocks input.
    void showPartCount(const CountedItem& item);
    // A further part taken: the picture grows at the centre, shrinks back and vanishes.
    void zoomInPart(const CountedItem& item);
    // One part off the counter for a drag, and back after a failed drop.
    void liftPart(const CountedItem& item);
    void giveBackPart(const CountedItem& item);

  private:
    rt::Clip& root_;
    InventoryFields& fields_;
    MyVar& state_;
    const SoundEffects& sounds_;
    InputLock& input_;
    InventoryBarView barView_;
    BarControls barControls_;
};

}  // namespace game
