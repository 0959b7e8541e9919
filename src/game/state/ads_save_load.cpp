// The root clip's save and load of the game through the save record.
#include "game/shell/ads.hpp"
#include "game/state/save_record.hpp"

namespace game {

void Ads::saveFun() {
    if (!once) return;
    // A failed write leaves the earlier record on the device; the store logs why, and the
    // player is told when the game is next in front.
    if (SaveRecord::save(*store_, state_, *this)) {
        saveNotice_.saved();
    } else {
        saveNotice_.saveFailed(store_->writeError());
    }
}

bool Ads::loadFun() {
    const LoadResult result = SaveRecord::load(*store_, state_, *this);
    once = false;
    if (!result) {
        services_.log->write("The saved game cannot be continued: " + result.reason);
        return false;
    }
    return true;
}

}  // namespace game
