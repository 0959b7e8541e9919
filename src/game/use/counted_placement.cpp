// Placing the parts of a counted item: pieces on the board of mv16, sticks and ladder ropes on
// the ladder in the examine panel. Parts are laid in number order; each placed part shows.
#include <algorithm>

#include "game/item_ids.hpp"
#include "game/shell/ads.hpp"
#include "game/shell/root_children.hpp"
#include "game/state/counted_parts.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr double kDropGuardMs = 100;
constexpr double kRemovedX = 1500;

// The row's take function (PieceTakeFun, ...): the placed part is out of the bar; the entry goes
// with the last part held, or with the last slot.
void takePart(Ads& root, const CountedItem& item) {
    const MyVar& state = root.state();
    const bool allPlaced = (state.*item.hitArr).count(item.parts) == item.parts;
    auto proxy = root.childByName(root::called);
    if (state.*item.count == 0 || allPlaced) {
        if (auto clip = root.findPath(root::itemClipPath(item.id))) {
            clip->setX(kRemovedX);
        }
        std::erase(root.array, item.id);
        root.coomonboo = false;
        if (proxy) proxy->setX(kRemovedX);
        root.layOutBar();
    } else {
        root.coomonboo = false;
        if (proxy) proxy->setX(kRemovedX);
    }
}

// What completes a set: the board plays on; the ladder is whole when both sets are in.
void completeSet(MyVar& state, const CountedItem& item, rt::Clip& content) {
    state.*item.done = true;
    if (item.id == 17) {
        content.gotoAndPlay("a2");
    } else if (state.Sticks_hitted && state.Ladderropes_hitted) {
        content.gotoAndStop("a2");
    }
}

}  // namespace

bool Ads::placeCountedPart(int id, const rt::ClipPtr& content) {
    const CountedItem* item = countedItem(id);
    if (!item || !content) return false;
    for (int k = 1; k <= item->parts; ++k) {
        auto part = content->childByName(std::string(item->partPrefix) + std::to_string(k));
        if (!part) continue;
        FlagArray& placedParts = state_.*item->hitArr;
        int& placed = state_.*item->hitCount;
        if (placedParts.is(k)) {
            part->setVisible(true);
            continue;
        }
        if (part->visible()) continue;
        ++placed;
        endStageDrag();
        if (auto proxy = childByName(root::called)) proxy->setAlpha(0);
        placedParts.set(placed);
        setIconFrame(id, 1);
        takePart(*this, *item);
        const std::string picture = std::string(item->partPrefix) + std::to_string(placed);
        if (auto shown = content->childByName(picture)) shown->setVisible(true);
        abcdefgh = true;
        if (id != 17) LadderVisFun();
        if (placed >= item->parts) completeSet(state_, *item, *content);
        delay(kDropGuardMs, [this] { boolabcdstru(); });
        return true;
    }
    return false;
}

void Ads::LadderVisFun() {
    auto icon = findPath(root::itemClipPath(item::ladder1) + ".bb");
    if (!icon) return;
    for (const CountedItem* item : {countedItem(46), countedItem(60)}) {
        for (int k = 1; k <= item->parts; ++k) {
            auto part = icon->childByName(std::string(item->partPrefix) + std::to_string(k));
            if (part) part->setVisible((state_.*item->hitArr).is(k));
        }
    }
}

}  // namespace game
