// The game as the entry points see it: content, clip classes, the root clip and its fields.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "game/shell/root_link.hpp"
#include "game/state/field_registry.hpp"
#include "game/state/my_var.hpp"
#include "platform/services.hpp"
#include "runtime/runtime.hpp"
#include "runtime/symbol.hpp"

namespace game {

struct GamePaths {
    std::filesystem::path content;  // folder of the content files
    std::filesystem::path assets;   // folder with sounds/ and fonts
};

class Game {
  public:
    // Loads and validates the content (throws rt::ContentError naming file, symbol and field);
    // the game state starts at its initial values.
    Game(platform::PlatformServices& services, const GamePaths& paths);
    // The same with the content already loaded from paths.content (rt::loadContentFolder).
    Game(platform::PlatformServices& services, const GamePaths& paths, rt::SymbolLibrary content);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Constructs the root clip: start-up, then its frame 1.
    void start();
    rt::Runtime& runtime() { return *runtime_; }
    const FieldRegistry& fields() const { return fields_; }
    MyVar& state() { return state_; }
    // The root clip, once start() has made it (std::logic_error before).
    Ads& root() { return root_.root(); }

  private:
    platform::PlatformServices& services_;
    MyVar state_;
    FieldRegistry fields_;
    RootLink root_;
    std::unique_ptr<rt::Runtime> runtime_;
};

}  // namespace game
