// Two games in one process, each with its own device: what one plays never shows in the other.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/headless/scripted_platform.hpp"
#include "game/game.hpp"
#include "game/state/my_var.hpp"
#include "platform/temp_folder.hpp"
#include "runtime/runtime.hpp"

namespace {

using Snapshot = std::map<std::string, game::FieldValue>;

struct OneGame {
    explicit OneGame(const char* name) : folder(name) {
        game = std::make_unique<game::Game>(platform.services(),
                                            game::GamePaths{ER_CONTENT_DIR, ER_ASSETS_DIR});
        game->start();
    }

    void advance(double ms) { game->runtime().advanceMs(ms); }
    void tap(const std::string& path) {
        auto object = game->runtime().root()->findPath(path);
        ASSERT_TRUE(object) << path;
        const rt::Point centre = object->stageBounds().centre();
        game->runtime().stage().press(centre);
        game->runtime().stage().release(centre);
    }
    // Every field of the game state, and the root clip's clock, score and inventory.
    Snapshot fields() const {
        Snapshot out;
        for (const game::MyVarField& f : game::myVarFields()) {
            const std::string name = "MyVar." + std::string(f.name);
            out[name] = *game->fields().get(name);
        }
        for (const char* name : {"Ads.timerunss", "Ads.score", "Ads.array", "Ads.once"}) {
            out[name] = *game->fields().get(name);
        }
        return out;
    }

    platform::TempFolder folder;
    std::unique_ptr<game::Game> game;
    headless::ScriptedPlatform platform{
        folder.path(), [this] { return game ? game->runtime().clock().nowMs() : 0.0; }};
};

TEST(TwoGamesTest, PlayInOneLeavesTheOtherAsItWas) {
    OneGame first("escape-room-two-games-first");
    OneGame second("escape-room-two-games-second");
    first.advance(12000);
    second.advance(12000);
    const Snapshot untouched = second.fields();
    ASSERT_EQ(first.fields(), untouched);

    // The first enters play, walks to the next scene and takes two things lying there.
    first.tap("play_btn");
    first.tap("next_btns");
    first.advance(100);
    first.tap("Right_btn");
    first.tap("Clip2.bowl1");
    first.advance(1100);
    first.tap("Clip2.egg1");
    first.advance(3000);
    second.advance(3100);

    const Snapshot played = first.fields();
    EXPECT_NE(played.at("MyVar.lastFrame"), untouched.at("MyVar.lastFrame"));
    EXPECT_EQ(played.at("Ads.array").size(), 2u);
    EXPECT_TRUE(first.game->state().BowlTakeArr.any());
    EXPECT_EQ(second.fields(), untouched);
    EXPECT_FALSE(second.game->state().BowlTakeArr.any());

    // The second plays on its own from the menu; the first's game stays where it was.
    second.tap("play_btn");
    second.tap("next_btns");
    second.advance(100);
    EXPECT_EQ(second.fields().at("Ads.array"), game::FieldValue::array());
    EXPECT_EQ(first.fields().at("Ads.array"), played.at("Ads.array"));
    EXPECT_EQ(first.fields().at("MyVar.BowlTakeArr"), played.at("MyVar.BowlTakeArr"));
}

TEST(TwoGamesTest, AFieldWrittenInOneIsNotReadInTheOther) {
    OneGame first("escape-room-two-games-write-first");
    OneGame second("escape-room-two-games-write-second");
    first.game->state().KeyHitArr.set(4);
    first.game->state().cframe = 7;
    EXPECT_FALSE(second.game->state().KeyHitArr.is(4));
    EXPECT_EQ(second.game->fields().get("MyVar.cframe"), 1);
    EXPECT_EQ(first.game->fields().get("MyVar.cframe"), 7);
}

}  // namespace
