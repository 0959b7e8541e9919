// Taking an item: it enters the list at the front and its picture flies into the bar.
#include <algorithm>

#include "game/inventory/inventory.hpp"
#include "game/shell/root_children.hpp"
#include "game/use/tools.hpp"
#include "runtime/runtime.hpp"
#include "runtime/sequence.hpp"

namespace game {
namespace {

constexpr rt::Point kZoomPoint{400, 250};   // where the full fly-in shows the item large
constexpr rt::Point kShortStart{600, 150};  // where a returning tool appears
constexpr rt::Point kBarEntry{746, 86};     // where every fly-in ends: slot nn0
constexpr double kTakenItemY = 74.2;        // in the bar's content coordinates
constexpr double kParkedX = -500;

}  // namespace

void Inventory::take(int id) {
    sounds_.play("Button");
    // The list holds an id once: taking one that is already held brings it to the front.
    std::vector<int>& array = fields_.array;
    std::erase(array, id);
    array.push_back(id);
    std::rotate(array.rbegin(), array.rbegin() + 1, array.rend());
    if (auto item = root_.findPath(root::itemClipPath(id))) {
        item->setY(kTakenItemY);
    }
    auto proxy = root_.childByName(root::called);
    if (!proxy) return;
    if (auto pictures = std::dynamic_pointer_cast<rt::Clip>(proxy)) pictures->gotoAndStop(id);
    proxy->setAlpha(1);
    input_.lock();
    const bool isShort = fliesInShort(state_, id);
    if (isShort) markShortFlyIn(state_, id);
    rt::Sequence flight(proxy);
    if (isShort) {
        proxy->setPosition(kShortStart.x, kShortStart.y);
        flight.tween(0.3, {.x = kBarEntry.x, .y = kBarEntry.y});
    } else {
        const rt::Point tapped = root_.runtime().stage().pointer();
        proxy->setPosition(tapped.x, tapped.y);
        flight.tween(0.5, {.x = kZoomPoint.x, .y = kZoomPoint.y, .scaleX = 2, .scaleY = 2})
            .call([this] { holdInput(); })
            .tween(0.3, {.scaleX = 1, .scaleY = 1})
            .call([this] { holdInput(); })
            .tween(0.3, {.x = kBarEntry.x, .y = kBarEntry.y}, rt::Ease::SineIn);
    }
    flight.call([this, proxy] { land(proxy); }).start();
}

void Inventory::holdInput() {
    input_.lock();
}

void Inventory::land(const rt::DisplayPtr& proxy) {
    input_.lock();
    proxy->setX(kParkedX);
    settleSlots();
    barView_.showFirst(count());
}

void Inventory::settleSlots() {
    if (auto content = root_.findPath(root::pannals_content.dotted())) {
        for (std::size_t k = 0; k < fields_.array.size(); ++k) {
            auto item = content->child<rt::Clip>(root::itemClipName(fields_.array[k]));
            auto slot = content->childByName(root::slotName(static_cast<int>(k)));
            if (!item || !slot) continue;
            item->setPosition(slot->x(), slot->y());
            item->gotoAndStop(1);
            item->setVisible(true);
            item->setAlpha(1);
        }
    }
    input_.unlock();
}

}  // namespace game
