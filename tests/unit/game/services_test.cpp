// The outside services as the game drives them, where a scenario script cannot reach: the
// more-games addresses against the settings, play again after a watched video, push without
// notifications and the video countdown clip.
#include <gtest/gtest.h>

#include "app/headless/scripted_platform.hpp"
#include "game/game.hpp"
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "platform/temp_folder.hpp"
#include "runtime/runtime.hpp"

namespace {

// The platform is built before any game exists, so its clock reads 0 until start() has made one.
// The folder must stay declared ahead of the platform, whose initialiser uses its path.
struct ServicesTest : ::testing::Test {
    platform::TempFolder folder{"escape-room-services-test"};
    std::unique_ptr<game::Game> game;
    headless::ScriptedPlatform platform{
        folder.path(), [this] { return game ? game->runtime().clock().nowMs() : 0.0; },
        platform::loadServiceSettings(std::filesystem::path(ER_ASSETS_DIR) / "services.json")};

    // Kept out of SetUp so that a test can first say what the platform supports. The ten seconds
    // bring the game to the menu, where enterPlay finds its first button.
    void start() {
        game = std::make_unique<game::Game>(platform.services(),
                                            game::GamePaths{ER_CONTENT_DIR, ER_ASSETS_DIR});
        game->start();
        game->runtime().advanceMs(10000);
    }
    rt::Runtime& runtime() { return game->runtime(); }
    const platform::ServiceSettings& settings() { return platform.services().settings; }
    // A missing object ends only this helper: the failure is recorded, but the calling test goes
    // on.
    void tap(const std::string& path) {
        auto object = runtime().root()->findPath(path);
        ASSERT_TRUE(object) << path;
        const rt::Point centre = object->stageBounds().centre();
        runtime().stage().press(centre);
        runtime().stage().release(centre);
    }
    void enterPlay() {
        tap("play_btn");
        tap("next_btns");
    }
};

// The buttons are tapped in order, so the list also fixes which one opens which page.
TEST_F(ServicesTest, MoreGamesEntriesOpenThePrefixWithTheirSuffix) {
    start();
    for (int k = 1; k <= 4; ++k) tap("moreGames.b" + std::to_string(k));
    const std::string page = "https://play.example.com/store/apps/details?id=com.example.";
    EXPECT_EQ(platform.browser().opened(),
              (std::vector<std::string>{page + "hauntedmill", page + "jungletemple",
                                        page + "icestation", page + "clocktower"}));
}

// One full round comes first: the Yes shows a video and closing it sets screenDismiss. The root
// then jumps straight to the final pages instead of playing through the scenes, and the play again
// button must clear the flag for the second Yes to show a video.
TEST_F(ServicesTest, PlayAgainClearsScreenDismissSoTheNextYesAsksForAVideo) {
    platform.video().setSupported(true);
    start();
    enterPlay();
    tap("walk_btn");
    tap("watch_vid.vid_Btn");
    ASSERT_TRUE(platform.video().showing());
    platform.video().close();
    ASSERT_TRUE(game->state().screenDismiss);
    runtime().root()->gotoAndStop("finalpages");
    tap("again_btn");
    EXPECT_FALSE(game->state().screenDismiss);
    runtime().advanceMs(1000);  // the video asked for at the close is ready
    enterPlay();
    tap("walk_btn");
    tap("watch_vid.vid_Btn");
    EXPECT_TRUE(platform.video().showing());
    // Counted over both rounds: the second Yes has opened no further page.
    EXPECT_EQ(platform.browser().opened().size(), 1u);
}

// Push itself is supported here, so the missing notifications alone must keep the game from
// registering. The empty callbacks show that it did not attach itself to the service either.
TEST_F(ServicesTest, WithoutNotificationsPushRegistersNothing) {
    platform.push().setSupported(true);
    platform.push().setNotificationsAvailable(false);
    start();
    EXPECT_EQ(platform.log().countContaining("[AdMobExample] Notifications are not available!"), 1);
    EXPECT_EQ(platform.log().countContaining("init OneSignal"), 0);
    EXPECT_FALSE(platform.services().push->onTokenRegistered);
    EXPECT_FALSE(platform.services().push->onForegroundNotification);
}

TEST_F(ServicesTest, VideoCountdownClipHoldsInputThenShowsTheVideo) {
    platform.video().setSupported(true);
    start();
    enterPlay();
    auto holder = runtime().root()->clip("nMc");
    ASSERT_TRUE(holder);
    // Put on a known label first, so that the later move to "ends" shows up as a change.
    holder->gotoAndStop("adv");
    auto countdown = runtime().createClip(*runtime().symbol("Symbol1copy5_8"));
    holder->addChildAt(countdown, holder->numChildren());
    // The clip is made by hand and not placed by a timeline, so its first frame is entered
    // explicitly. It stands on frame 2 right after, with input already locked.
    countdown->enterFirstFrame();
    EXPECT_EQ(countdown->currentFrame(), 2);
    EXPECT_TRUE(runtime().stage().inputLocked());
    // The end is pinned to a single frame: after 97 frames input is still locked and no video
    // shows, and the 98th unlocks input, shows the video and moves the holder on.
    runtime().advanceFrames(97);
    EXPECT_TRUE(runtime().stage().inputLocked());
    EXPECT_FALSE(platform.video().showing());
    runtime().advanceFrames(1);
    EXPECT_FALSE(runtime().stage().inputLocked());
    EXPECT_TRUE(platform.video().showing());
    EXPECT_EQ(holder->currentLabel(), "ends");
    // A video closed with no question pending only asks for the next one.
    const int requests = platform.video().requests();
    // In the play again test closing the video answers a question and sets screenDismiss. Here
    // none was asked, so the count rises by one and no page opens.
    platform.video().close();
    EXPECT_EQ(platform.video().requests(), requests + 1);
    EXPECT_TRUE(platform.browser().opened().empty());
}

// The same 98 frames as above, but with the network down. The lock must still be lifted at the
// end, or the player would be left without input and without a video.
TEST_F(ServicesTest, VideoCountdownClipShowsNothingOffline) {
    platform.video().setSupported(true);
    start();
    enterPlay();
    platform.network().setState(platform::NetworkState::Down);
    platform.network().notifyChange();
    auto holder = runtime().root()->clip("nMc");
    auto countdown = runtime().createClip(*runtime().symbol("Symbol1copy5_8"));
    holder->addChildAt(countdown, holder->numChildren());
    countdown->enterFirstFrame();
    runtime().advanceFrames(98);
    EXPECT_FALSE(runtime().stage().inputLocked());
    EXPECT_FALSE(platform.video().showing());
}

// Each event must appear exactly once. The tab in the alert is logged as a backslash and a t, and
// for the payload the log gives its length, 7.
TEST_F(ServicesTest, EveryPushAndVideoEventIsLogged) {
    platform.push().setSupported(true);
    platform.video().setSupported(true);
    start();
    platform.push().dismissAlert("alert\ttext");
    platform.push().resumeFromNotification("payload");
    platform.video().leaveApp();
    platform.video().purchase();
    const platform::DebugLog& log = platform.log();
    EXPECT_EQ(log.countContaining("[AdMobExample] dismissed alert alert\\ttext"), 1);
    EXPECT_EQ(log.countContaining("[AdMobExample] received=[payload, 7 chars],1,"), 1);
    // Read from the loaded settings, so the check holds whatever zone the settings file names.
    const std::string zone = settings().videoZone;
    EXPECT_EQ(log.countContaining("Left App: " + zone), 1);
    EXPECT_EQ(log.countContaining("On IAP: " + zone), 1);
}

}  // namespace
