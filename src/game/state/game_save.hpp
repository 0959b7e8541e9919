// The save of the game: the local store "Zanthrop", the save record in it (written and read by
// SaveRecord alone) and the notice that tells the player a save failed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/shell/save_notice.hpp"
#include "game/state/my_var.hpp"
#include "game/state/root_fields.hpp"
#include "platform/key_value_store.hpp"
#include "platform/services.hpp"
#include "runtime/clip.hpp"

namespace game {

class GameSave {
  public:
    // Opens the store in the services' store folder; `root` is the root clip's fields.
    GameSave(platform::PlatformServices& services, MyVar& state, RootFields& root);

    // The game as it stands into the record, once play has begun (`once`). A failed write
    // leaves the earlier record on the device; the player is told when the game is next in
    // front.
    void save();
    // The game from the record; false (logged, and nothing changed) when it is damaged.
    bool load();

    // The store holds nothing / what is wrong with its record, if anything.
    bool empty() const { return store_->empty(); }
    std::optional<std::string> fault() const;
    void clear() { store_->clear(); }
    // The scene frame shown is the record's `lastFrame` from now on.
    void noteScene();

    // The game is in front: the notice of a failed save shows over `root`, if not told yet.
    void showNoticeIfPending(rt::Clip& root) { notice_.showIfPending(root); }

  private:
    platform::PlatformServices& services_;
    MyVar& state_;
    RootFields& root_;
    std::unique_ptr<platform::KeyValueStore> store_;
    SaveNotice notice_;
};

}  // namespace game
