// Leaving by closing the window saves the game first; the notice's OK quits without saving.
#include "game_in_play.hpp"
#include "platform/key_value_store.hpp"

namespace {

struct QuitTest : GameInPlay {
    QuitTest() : GameInPlay("escape-room-quit-test") {}
    void SetUp() override { enterPlay(3000); }
    // Opens the store anew on each call, from the folder the game saves to, so the checks see what
    // was really saved.
    std::unique_ptr<platform::KeyValueStore> store() {
        return platform::KeyValueStore::open(folder.path(), "Zanthrop", platform.log());
    }
};

TEST_F(QuitTest, ClosingTheWindowSavesThenQuits) {
    // Entering play has saved nothing yet, so the values found below come from the quit request.
    ASSERT_TRUE(store()->deviceEmpty());
    platform.app().sendQuitRequest();
    EXPECT_TRUE(platform.app().quitRequested());
    EXPECT_EQ(store()->deviceValue("lastFrame"), nlohmann::ordered_json(4));
    EXPECT_EQ(store()->deviceValue("timerunss"), nlohmann::ordered_json(3));
}

TEST_F(QuitTest, NoticeOkQuitsWithoutSaving) {
    platform.network().setState(platform::NetworkState::Down);
    platform.network().notifyChange();
    // The notice has to be up by the end of this time for its button to be tapped.
    game->runtime().advanceMs(2100);
    ASSERT_TRUE(game->runtime().root()->findPath("popUp")->visible());
    tap("popUp.quitPanel.okBtn");
    EXPECT_TRUE(platform.app().quitRequested());
    EXPECT_TRUE(store()->deviceEmpty());
}

}  // namespace
