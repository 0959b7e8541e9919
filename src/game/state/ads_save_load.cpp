// The root clip's save and load of the game through the save record.
#include <algorithm>

#include "game/inventory/counted_items.hpp"
#include "game/shell/ads.hpp"
#include "game/state/save_record.hpp"

namespace game {

void Ads::saveFun() {
    if (!once) return;
    // A part lifted for a drag is saved as held, as if the drop had failed: the record never
    // loses it.
    std::vector<int> counters;
    for (const CountedItem& item : countedItems()) {
        counters.push_back(state_.*item.count);
        state_.*item.count = heldParts(state_, item);
    }
    // A failed write leaves the earlier record on the device; the store logs why, and the
    // player is told when the game is next in front.
    if (SaveRecord::save(*store_, fields_, state_)) {
        saveNotice_.saved();
    } else {
        saveNotice_.saveFailed(store_->writeError());
    }
    for (std::size_t k = 0; k < counters.size(); ++k) state_.*countedItems()[k].count = counters[k];
}

bool Ads::loadFun() {
    const LoadResult result = SaveRecord::load(*store_, fields_, state_);
    once = false;
    if (!result) {
        services_.log->write("The saved game cannot be continued: " + result.reason);
        return false;
    }
    // The counters follow from what was taken and placed, whatever a record says of them.
    for (const CountedItem& item : countedItems()) state_.*item.count = heldParts(state_, item);
    state_.LadderRopeTakeCount = state_.LadderRopeTakeArr.count();
    // A list that names an item twice keeps its first entry.
    std::vector<int> unique;
    for (int id : array) {
        if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(id);
    }
    array = std::move(unique);
    return true;
}

}  // namespace game
