// A fixture: the game on the scripted platform, brought from the splash through the menu and
// the instructions into the first scene.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/headless/scripted_platform.hpp"
#include "game/game.hpp"
#include "platform/temp_folder.hpp"
#include "runtime/runtime.hpp"

struct GameInPlay : ::testing::Test {
    explicit GameInPlay(const char* folderName) : folder(folderName) {}

    platform::TempFolder folder;
    std::unique_ptr<game::Game> game;
    headless::ScriptedPlatform platform{
        folder.path(), [this] { return game ? game->runtime().clock().nowMs() : 0.0; }};

    // Starts the game and plays into the first scene; `settleMs` of play follow.
    void enterPlay(double settleMs) {
        game = std::make_unique<game::Game>(platform.services(),
                                            game::GamePaths{ER_CONTENT_DIR, ER_ASSETS_DIR});
        game->start();
        game->runtime().advanceMs(10000);
        tap("play_btn");
        tap("next_btns");
        game->runtime().advanceMs(settleMs);
    }
    rt::Stage& stage() { return game->runtime().stage(); }
    void tap(const char* path) {
        auto object = game->runtime().root()->findPath(path);
        ASSERT_TRUE(object) << path;
        const rt::Point centre = object->stageBounds().centre();
        stage().press(centre);
        stage().release(centre);
    }
};
