// The drag session: a press on an item in the bar opens the examine panel on it, or lifts it
// and drags its picture (the proxy `called`); the release tests the use rules, and a drop that
// none takes flies back to where it was pressed. A drop runs: the touch (press), this session,
// the rule table (use/use_rules.hpp), the consumption of what was used, the inventory.
#pragma once

#include <functional>

#include "game/shell/input_lock.hpp"
#include "game/shell/sound_effects.hpp"
#include "game/state/my_var.hpp"
#include "game/state/root_fields.hpp"
#include "runtime/clip.hpp"
#include "runtime/display_object.hpp"
#include "runtime/handle.hpp"

namespace game {

class Inventory;

// Applies the first use rule that holds for the proxy dropped; false when none does.
using UseRuleResolver = std::function<bool(const rt::DisplayObject& proxy)>;

class DragSession {
  public:
    // `root` is the root clip, which holds the proxy `called` and the examine panel `panel`.
    DragSession(rt::Clip& root, DragFields& fields, const MyVar& state, const SoundEffects& sounds,
                InputLock& input, Inventory& inventory, UseRuleResolver applyUseRule);

    // A press on the bar's item clip: the examine panel opens on it, or it is lifted.
    void press(const rt::TouchEvent& event);
    // The item clip `pressed` (md<id>) is held: the proxy, which the player drags, shows its
    // picture and carries its id.
    void hold(const rt::ClipPtr& pressed, const rt::ClipPtr& proxy);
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

  private:
    rt::Clip& root_;
    DragFields& fields_;
    const MyVar& state_;
    const SoundEffects& sounds_;
    InputLock& input_;
    Inventory& inventory_;
    UseRuleResolver applyUseRule_;
    rt::Handle<rt::DisplayObject> anothermov;      // the item clip pressed
    rt::Handle<rt::DisplayObject> dummymovieclip;  // the proxy that is dragged
};

}  // namespace game
