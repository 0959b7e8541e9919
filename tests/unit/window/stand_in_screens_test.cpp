// The window's stand-in screens: what shows when, the close button after 3 s, and which touches
// they take from the stage.
#include "app/window/stand_in_screens.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/scripted_browser.hpp"
#include "platform/scripted_network.hpp"

namespace {

using Interstitial = platform::SimulatedAdService::Interstitial;

struct StandInScreensTest : ::testing::Test {
    platform::ServiceClock clock;
    std::vector<std::function<void()>> answers;
    platform::SimulatedAdService ads{clock};
    platform::SimulatedVideoService video{clock};
    platform::ScriptedBrowser browser;
    platform::ScriptedNetworkInfo network;
    platform::SimulatedRatingService rating{browser, network, "https://store.example/p?id=g"};

    void SetUp() override {
        // The first argument is ignored, so an answer arrives when the test asks for it and not
        // after a delay.
        clock.bind([this](double, std::function<void()> a) { answers.push_back(std::move(a)); });
        ads.setSupported(true);
        video.setSupported(true);
        rating.setSupported(true);
        rating.createPrompt("store-app-id", {"Rate This App", "m", "Rate Now", "Later", "Never"},
                            {0, 1, 0});
    }
    void answer() {
        // The queue is moved out before the loop because a callback may queue another answer, and
        // growing the vector being walked would invalidate the loop. Such an answer waits for the
        // next call.
        auto due = std::move(answers);
        answers.clear();
        for (auto& a : due) a();
    }
    static bool draws(const rt::DrawList& list, const std::string& text) {
        for (const rt::DrawCommand& c : list) {
            // The whole text must match, so "X" is not found inside a longer label; commands
            // without a shape are skipped.
            if (c.shape && c.shape->text == text) return true;
        }
        return false;
    }
};

TEST_F(StandInScreensTest, BannerShowsAndLetsTouchesThrough) {
    app::StandInScreens screens(&ads, &video, &rating);
    EXPECT_TRUE(screens.draw(0).empty());
    ads.showSmartBanner(platform::BannerHorizontal::Left, platform::BannerVertical::Bottom);
    answer();
    EXPECT_TRUE(draws(screens.draw(0), "Banner ad (stand-in)"));
    EXPECT_FALSE(screens.press({400, 490}, 0));
}

TEST_F(StandInScreensTest, InterstitialClosesOnlyAfterThreeSeconds) {
    app::StandInScreens screens(&ads, &video, &rating);
    ads.loadInterstitial("unit", true);
    answer();
    ASSERT_EQ(ads.interstitial(), Interstitial::Showing);
    // The screens learn the time from this argument, first given as 1000: the press at 2999 comes
    // 1999 ms later, the draw at 4000 exactly 3000 ms later.
    EXPECT_TRUE(draws(screens.draw(1000), "Interstitial ad"));
    EXPECT_FALSE(draws(screens.draw(1000), "X"));
    EXPECT_TRUE(screens.press({760, 40}, 2999)) << "taken, but no close button yet";
    EXPECT_EQ(ads.interstitial(), Interstitial::Showing);
    EXPECT_TRUE(draws(screens.draw(4000), "X"));
    EXPECT_TRUE(screens.press({760, 40}, 4000));
    EXPECT_EQ(ads.interstitial(), Interstitial::None);
    EXPECT_FALSE(screens.press({760, 40}, 4001)) << "the stage has its touches back";
}

TEST_F(StandInScreensTest, VideoPanelClickOfferAndClose) {
    app::StandInScreens screens(&ads, &video, &rating);
    std::vector<platform::VideoEventType> events;
    // Set before showVideo so that Opened is recorded too.
    video.onEvent = [&](const platform::VideoEvent& e) { events.push_back(e.type); };
    video.showVideo({1, "zone"});
    EXPECT_TRUE(screens.press({400, 250}, 0));
    EXPECT_TRUE(screens.press({400, 420}, 0));
    EXPECT_TRUE(screens.press({760, 40}, 3000));
    EXPECT_FALSE(video.showing());
    using T = platform::VideoEventType;
    // The whole list is compared, so a missing, repeated or reordered event fails as well.
    EXPECT_EQ(events,
              (std::vector<T>{T::Opened, T::Clicked, T::LeftApp, T::InAppPurchase, T::Closed}));
}

TEST_F(StandInScreensTest, RatingPromptAnswers) {
    app::StandInScreens screens(&ads, &video, &rating);
    int rated = 0;
    rating.onDidRate = [&] { ++rated; };
    rating.countLaunch();
    ASSERT_TRUE(rating.promptShowing());
    EXPECT_TRUE(draws(screens.draw(0), "Rate This App"));
    EXPECT_TRUE(screens.press({100, 100}, 0)) << "the prompt holds the touches";
    EXPECT_TRUE(rating.promptShowing());
    // Unlike the press at 100, 100, this one lands on a button: it closes the prompt, reports one
    // rating and opens one page.
    EXPECT_TRUE(screens.press({266, 312}, 0));
    EXPECT_FALSE(rating.promptShowing());
    EXPECT_EQ(rated, 1);
    EXPECT_EQ(browser.opened().size(), 1u);
}

TEST_F(StandInScreensTest, ServicesWithoutStandInShowNothing) {
    // Null services are allowed: nothing is drawn and the press is left to the stage.
    app::StandInScreens screens(nullptr, nullptr, nullptr);
    EXPECT_TRUE(screens.draw(0).empty());
    EXPECT_FALSE(screens.press({400, 250}, 0));
}

}  // namespace
