// The inventory bar: item clips in their slots, their resting look, their arming and disarming.
#include <algorithm>

#include "game/inventory/drag_session.hpp"
#include "game/inventory/inventory.hpp"
#include "game/shell/root_children.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

// A used item's clip is moved to this x, not taken out of the content, so lookups by clip name
// still find it.
constexpr double kConsumedItemX = -500;

}  // namespace

Inventory::Inventory(rt::Clip& root, InventoryFields& fields, MyVar& state,
                     const SoundEffects& sounds, InputLock& input)
    : root_(root),
      fields_(fields),
      state_(state),
      sounds_(sounds),
      input_(input),
      barControls_(root.runtime(), barView_, fields) {}

// Puts each item clip itself back on frame 1. The nested icon that setIconFrame() drives is not
// touched. Ids count from 1 up to and including the total, and an id without a clip is skipped.
void Inventory::restIcons() {
    auto content = root_.findPath(root::pannals_content.dotted());
    if (!content) return;
    for (int id = 1; id <= fields_.total; ++id) {
        if (auto item = content->child<rt::Clip>(root::itemClipName(id))) item->gotoAndStop(1);
    }
}

// The cast gives null both when the path leads nowhere and when the object there is not a Clip, so
// one test covers both.
void Inventory::setIconFrame(int id, int frame) {
    auto icon = std::dynamic_pointer_cast<rt::Clip>(root_.findPath(root::itemClipPath(id) + ".bb"));
    if (icon) icon->gotoAndStop(frame);
}

// The place in the list decides the slot: with the list {19, 65}, item 19 goes to slot 0 and item
// 65 to slot 1. Clips of items outside the list keep their position, which is why remove() moves
// its clip away itself.
void Inventory::layOut() {
    auto content = root_.findPath(root::pannals_content.dotted());
    if (!content) return;
    for (std::size_t k = 0; k < fields_.array.size(); ++k) {
        auto item = content->childByName(root::itemClipName(fields_.array[k]));
        auto slot = content->childByName(root::slotName(static_cast<int>(k)));
        if (item && slot) item->setPosition(slot->x(), slot->y());
    }
    // The list may have become shorter since the last layout, so the scroll position is clamped
    // again to the rows it now fills.
    barView_.refresh(count());
}

// The listeners hold the drag session by reference, so it must outlive them.
void Inventory::arm(DragSession& drag) {
    auto content = root_.findPath(root::pannals_content.dotted());
    if (!content) return;
    for (int id = 1; id <= fields_.total; ++id) {
        if (auto item = content->childByName(root::itemClipName(id))) {
            // remove() reads this id back to know which list entry to erase.
            item->vars()["id"] = static_cast<double>(id);
            item->setButtonLook(true);
            item->addTouchListener(rt::TouchKind::Press, "pannalscontentclicks",
                                   [&drag](const rt::TouchEvent& e) { drag.press(e); });
        }
    }
    if (auto close = root_.findPath(root::panel_btn.dotted())) {
        close->setButtonLook(true);
        close->addTouchListener(rt::TouchKind::Press, "btncloserfuns",
                                [&drag](const rt::TouchEvent&) { drag.closePanel(); });
    }
    auto bar = root_.childByName(root::pannals);
    // Attaching comes before the refresh, which can move nothing until the view has a bar.
    barView_.attach(bar);
    barView_.refresh(count());
    barControls_.arm(bar, drag);
}

// The listener kind and name must match those used in arm(). The close button and the bar's own
// controls stay armed.
void Inventory::disarm() {
    auto content = root_.findPath(root::pannals_content.dotted());
    if (!content) return;
    for (int id = 1; id <= fields_.total; ++id) {
        if (auto item = content->childByName(root::itemClipName(id))) {
            item->setButtonLook(false);
            item->removeTouchListener(rt::TouchKind::Press, "pannalscontentclicks");
        }
    }
}

void Inventory::showAll() {
    auto content = root_.findPath(root::pannals_content.dotted());
    if (!content) return;
    for (int id = 1; id <= fields_.total; ++id) {
        if (auto item = content->childByName(root::itemClipName(id))) item->setVisible(true);
    }
}

// Needs the id that arm() stored on the clip. The other items keep their slots until the next
// layOut() closes the gap.
void Inventory::remove(rt::DisplayObject& item) {
    std::erase(fields_.array, static_cast<int>(item.number("id")));
    item.setX(kConsumedItemX);
}

}  // namespace game
