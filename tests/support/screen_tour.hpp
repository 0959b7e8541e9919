// The game walked through every screen as a player would: the splash, the menu, each scene and
// each of its close-ups, the pause menu. Shared by the picture tests and the benchmarks.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/headless/scripted_platform.hpp"
#include "game/game.hpp"
#include "platform/temp_folder.hpp"
#include "runtime/runtime.hpp"

namespace tour {

struct Folders {
    std::filesystem::path content;
    std::filesystem::path assets;
    // A saved record in which every view opens; empty for a first start.
    std::filesystem::path record;
};

// The game on a scripted platform in a store folder of its own, removed at the end.
class GameSession {
  public:
    explicit GameSession(const Folders& folders);
    // The same with the content already loaded from folders.content.
    GameSession(const Folders& folders, rt::SymbolLibrary content);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    rt::Runtime& runtime() { return game_->runtime(); }
    // Runs `ms` of virtual time a frame at a time, calling the frame observer after each one.
    void advanceMs(double ms);
    // Taps the centre of the object at the dotted path; throws if it is not on screen.
    void tap(std::string_view path);
    void setFrameObserver(std::function<void()> observer) { onFrame_ = std::move(observer); }

  private:
    platform::TempFolder store_;
    std::unique_ptr<headless::ScriptedPlatform> platform_;
    std::unique_ptr<game::Game> game_;
    std::function<void()> onFrame_;
};

// Visits each screen in turn and calls `atScreen` with its name ("splash", "splash-playing",
// "splash-titled", "menu", "scene1", "scene1-mv3", ..., "pause"), the screen showing. Stops early
// when `atScreen` returns false. Needs a session started from a record in which every view opens.
// This repository's content and a record with the ladder up, in which every view opens.
inline Folders repositoryFolders() {
    return {ER_TOUR_CONTENT_DIR, ER_TOUR_ASSETS_DIR, ER_TOUR_RECORD};
}

void visitEveryScreen(GameSession& session,
                      const std::function<bool(const std::string& screen)>& atScreen);

}  // namespace tour
