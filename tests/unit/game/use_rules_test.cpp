// The rule engine on a small table of its own: test order, the places a rule can name, no
// match, and what a matched rule consumes.
#include <gtest/gtest.h>

#include "app/headless/scripted_platform.hpp"
#include "game/game.hpp"
#include "game/item_ids.hpp"
#include "game/scene/kit/clip_row.hpp"
#include "game/shell/ads.hpp"
#include "game/shell/root_operations.hpp"
#include "game/state/my_var.hpp"
#include "game/use/tools.hpp"
#include "game/use/use_rules.hpp"
#include "platform/temp_folder.hpp"
#include "runtime/runtime.hpp"

namespace {

using game::InPanel;
using game::InView;
using game::StopAt;
using game::UseRule;

struct UseRulesTest : ::testing::Test {
    platform::TempFolder folder{"escape-room-use-rules-test"};
    std::unique_ptr<game::Game> game;
    headless::ScriptedPlatform platform{
        folder.path(), [this] { return game ? game->runtime().clock().nowMs() : 0.0; }};
    // Two rules for the egg on the can of view mv7, and one for the egg on the bowl's panel.
    std::vector<UseRule> rules;

    void SetUp() override {
        game = std::make_unique<game::Game>(platform.services(),
                                            game::GamePaths{ER_CONTENT_DIR, ER_ASSETS_DIR});
        game->start();
        rules.push_back({1, 29, InView{"f1", 7}, "a1", "!WallClue", {"WallClue"}, StopAt{"a1"}});
        rules.push_back({2, 29, InView{"f1", 7}, "a1", "!BrickClue", {"BrickClue"}, StopAt{"a1"}});
        rules.push_back({3, 29, InPanel{14}, "a1", "!SymbolClue1", {"SymbolClue1"}, StopAt{"a1"}});
        advance(10000);
        tap("play_btn");
        tap("next_btns");
        advance(100);
        tap("Right_btn");
        root().array = {29};
    }
    void advance(double ms) { game->runtime().advanceMs(ms); }
    game::Ads& root() { return game->root(); }
    void tap(const char* path) {
        auto object = root().findPath(path);
        ASSERT_TRUE(object) << path;
        const rt::Point centre = object->stageBounds().centre();
        game->runtime().stage().press(centre);
        game->runtime().stage().release(centre);
    }
    // The egg lifted and held over `path`, as a drag would leave it at the release.
    bool dropEggOver(const char* path) {
        auto proxy = root().child<rt::Clip>("called");
        auto item = std::dynamic_pointer_cast<rt::Clip>(root().findPath("pannals.content.md29"));
        item->vars()["id"] = 29.0;
        root().drag().hold(item, proxy);
        const rt::Point over = root().findPath(path)->stageBounds().centre();
        proxy->setPosition(over.x, over.y);
        return game::applyFirstUseRule(root(), *proxy, rules);
    }
};

TEST_F(UseRulesTest, TheFirstRuleThatHoldsIsAppliedAndConsumesTheItem) {
    tap("Clip2.mv7");
    ASSERT_EQ(root().findPath("Clip2.mv7")->onScreen(), true);
    EXPECT_TRUE(dropEggOver("Clip2.mv7.box1.mchit1"));
    EXPECT_TRUE(game->state().WallClue);
    EXPECT_FALSE(game->state().BrickClue);
    EXPECT_TRUE(root().array.empty());
    EXPECT_EQ(root().findPath("pannals.content.md29")->x(), -500);
    EXPECT_TRUE(root().abcdefgh);
    advance(100);
    EXPECT_FALSE(root().abcdefgh);
    // The first rule is done: the same drop now meets the second.
    EXPECT_TRUE(dropEggOver("Clip2.mv7.box1.mchit1"));
    EXPECT_TRUE(game->state().BrickClue);
}

TEST_F(UseRulesTest, NoRuleHoldsAwayFromTheTargetOrWithTheViewClosed) {
    tap("Clip2.mv7");
    EXPECT_FALSE(dropEggOver("pannals.bar_down"));
    tap("Down_btn");
    EXPECT_FALSE(dropEggOver("Clip2.mv7"));
    EXPECT_FALSE(game->state().WallClue);
    EXPECT_EQ(root().array, std::vector<int>{29});
}

TEST_F(UseRulesTest, ViewRulesWaitForTheExaminePanelToClose) {
    tap("Clip2.mv7");
    root().DragClip = true;
    EXPECT_FALSE(dropEggOver("Clip2.mv7.box1.mchit1"));
    root().DragClip = false;
    EXPECT_TRUE(dropEggOver("Clip2.mv7.box1.mchit1"));
}

TEST_F(UseRulesTest, APanelRuleNeedsItsFrameShown) {
    auto panel = root().child<rt::Clip>("panel");
    ASSERT_TRUE(panel);
    panel->setPosition(0, 0);
    panel->gotoAndStop(13);
    EXPECT_FALSE(dropEggOver("panel.box1"));
    panel->gotoAndStop(14);
    EXPECT_TRUE(dropEggOver("panel.box1.mchit1"));
    EXPECT_TRUE(game->state().SymbolClue1);
}

TEST(UseRuleTableTest, EveryFlagOfTheGameTablesIsAFieldOfTheGameState) {
    EXPECT_NO_THROW(game::resolveUseTables());
    for (std::size_t k = 0; k < game::useRules().size(); ++k) {
        EXPECT_EQ(game::useRules()[k].number, static_cast<int>(k) + 1);
    }
    EXPECT_THROW(game::Condition("StoneHitArr[5]"), std::invalid_argument);
    EXPECT_THROW(game::Condition("horn_hited"), std::invalid_argument);
    EXPECT_THROW(game::Condition("FrmArr"), std::invalid_argument);
}

// Rows name the operations they run by text; a name the game lacks is refused when the row is
// made, at start-up, not skipped in play.
TEST(UseRuleTableTest, AnOperationNameTheGameLacksIsRefused) {
    EXPECT_NO_THROW(game::ToolRef("StoneFun"));
    EXPECT_EQ((*game::ToolRef("StoneFun")).item, game::item::stone1);
    EXPECT_THROW(game::ToolRef("StoneTakeFun"), std::invalid_argument);
    EXPECT_NO_THROW(game::RootOperation("BtnVisible_Fun"));
    EXPECT_THROW(game::RootOperation("BtnVisible_fun"), std::invalid_argument);
    EXPECT_EQ(game::kit::ArmViews("Bg6_Fun").scene->label, "f5");
    EXPECT_THROW(game::kit::ArmViews("Bg8_Fun"), std::invalid_argument);
}

}  // namespace
