// Leaving by closing the window saves the game first; the notice's OK quits without saving.
#include <gtest/gtest.h>

#include "app/headless/scripted_platform.hpp"
#include "game/game.hpp"
#include "platform/key_value_store.hpp"
#include "platform/temp_folder.hpp"
#include "runtime/runtime.hpp"

namespace {

struct QuitTest : ::testing::Test {
    platform::TempFolder folder{"escape-room-quit-test"};
    std::unique_ptr<game::Game> game;
    headless::ScriptedPlatform platform{
        folder.path(), [this] { return game ? game->runtime().clock().nowMs() : 0.0; }};

    void SetUp() override {
        game = std::make_unique<game::Game>(platform.services(),
                                            game::GamePaths{ER_CONTENT_DIR, ER_ASSETS_DIR});
        game->start();
        game->runtime().advanceMs(10000);
        tap("play_btn");
        tap("next_btns");
        game->runtime().advanceMs(3000);
    }
    void tap(const char* path) {
        auto object = game->runtime().root()->findPath(path);
        ASSERT_TRUE(object) << path;
        const rt::Point centre = object->stageBounds().centre();
        game->runtime().stage().press(centre);
        game->runtime().stage().release(centre);
    }
    std::unique_ptr<platform::KeyValueStore> store() {
        return platform::KeyValueStore::open(folder.path(), "Zanthrop", platform.log());
    }
};

TEST_F(QuitTest, ClosingTheWindowSavesThenQuits) {
    ASSERT_TRUE(store()->deviceEmpty());
    platform.app().sendQuitRequest();
    EXPECT_TRUE(platform.app().quitRequested());
    EXPECT_EQ(store()->deviceValue("lastFrame"), nlohmann::ordered_json(4));
    EXPECT_EQ(store()->deviceValue("timerunss"), nlohmann::ordered_json(3));
}

TEST_F(QuitTest, NoticeOkQuitsWithoutSaving) {
    platform.network().setState(platform::NetworkState::Down);
    platform.network().notifyChange();
    game->runtime().advanceMs(2100);
    ASSERT_TRUE(game->runtime().root()->findPath("popUp")->visible());
    tap("popUp.quitPanel.okBtn");
    EXPECT_TRUE(platform.app().quitRequested());
    EXPECT_TRUE(store()->deviceEmpty());
}

}  // namespace
