/*
 * Ties the live game state to its record in the local store: save() and load() hand both MyVar and
 * RootFields to SaveRecord, and a failed save reaches the player through the notice while a failed
 * load is logged.
 */
#include "game/state/game_save.hpp"

#include "game/state/save_record.hpp"

namespace game {

GameSave::GameSave(platform::PlatformServices& services, MyVar& state, RootFields& root)
    : services_(services),
      state_(state),
      root_(root),
      store_(platform::KeyValueStore::open(services.storeFolder, kStoreName, *services.log,
                                           services.storeFiles())) {}

void GameSave::save() {
    if (!root_.once) return;
    // The store logs why a write failed.
    if (SaveRecord::save(*store_, state_, root_)) {
        notice_.saved();
    } else {
        notice_.saveFailed(store_->writeError());
    }
}

bool GameSave::load() {
    const LoadResult result = SaveRecord::load(*store_, state_, root_);
    // Cleared even when the load fails, so save() does nothing until `once` is set again.
    root_.once = false;
    if (!result) {
        services_.log->write("The saved game cannot be continued: " + result.reason);
        return false;
    }
    return true;
}

std::optional<std::string> GameSave::fault() const {
    return SaveRecord::fault(*store_);
}

void GameSave::noteScene() {
    SaveRecord::noteScene(*store_, state_);
}

}  // namespace game
