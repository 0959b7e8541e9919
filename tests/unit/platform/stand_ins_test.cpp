// The local stand-ins of the outside services: they answer a request 500 ms later, filled or
// not, refuse what the real services refuse, and do nothing while "not supported".
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/scripted_browser.hpp"
#include "platform/scripted_network.hpp"
#include "platform/simulated_extensions.hpp"

namespace platform {
namespace {

// A service clock run by hand: actions wait until the test moves time on.
struct ManualClock {
    ServiceClock clock;
    double now = 0;
    // Actions sorted by due time. A multimap keeps several that are due at the same moment and
    // runs them in the order they were added.
    std::multimap<double, std::function<void()>> due;

    // The bound function captures this, so a ManualClock has to stay where it was built: a copy's
    // clock would not feed the copy's own queue.
    ManualClock() {
        clock.bind([this](double ms, std::function<void()> action) {
            due.emplace(now + ms, std::move(action));
        });
    }
    // Time jumps to its new value before any action runs, so an action that schedules another
    // counts from there. From 0, advance(800) runs an action due at 500, and a follow-up of 500 ms
    // is then due at 1300, not 1000.
    void advance(double ms) {
        now += ms;
        while (!due.empty() && due.begin()->first <= now) {
            // Taken out of the queue before it runs, so the queue no longer holds it if the action
            // schedules more. The loop then looks at the front afresh and also runs a new action
            // that is already due.
            auto action = std::move(due.begin()->second);
            due.erase(due.begin());
            action();
        }
    }
};

struct AdStandIn : ::testing::Test {
    ManualClock time;
    // Built after time, whose clock it is given, and destroyed before it.
    SimulatedAdService ads{time.clock};
    // What the callbacks reported, in order. Tests compare the whole list, so an extra event fails
    // as well as a missing one.
    std::vector<std::string> events;

    void SetUp() override {
        ads.setSupported(true);
        ads.onFailedToReceive = [this](const std::string& reason, bool interstitial) {
            events.push_back(std::string(interstitial ? "interstitial" : "banner") +
                             " failed: " + reason);
        };
        ads.onReceived = [this](bool interstitial, const std::string&) {
            events.push_back(interstitial ? "interstitial received" : "banner received");
        };
        ads.onScreenPresented = [this] { events.push_back("presented"); };
        ads.onScreenDismissed = [this] { events.push_back("dismissed"); };
    }
};

using Interstitial = SimulatedAdService::Interstitial;

TEST_F(AdStandIn, InterstitialLoadIsRefusedWhileBusyThenShows) {
    EXPECT_TRUE(ads.loadInterstitial("unit", false));
    EXPECT_EQ(ads.interstitial(), Interstitial::Loading);
    EXPECT_FALSE(ads.loadInterstitial("unit", false)) << "refused while loading";
    // The answer is due at exactly 500 ms: at 499 the load is still under way, and one more makes
    // it ready.
    time.advance(499);
    EXPECT_FALSE(ads.isInterstitialReady());
    time.advance(1);
    EXPECT_TRUE(ads.isInterstitialReady());
    // A ready one is replaced by a new load, which shows itself once loaded.
    EXPECT_TRUE(ads.loadInterstitial("unit", true));
    time.advance(500);
    EXPECT_EQ(ads.interstitial(), Interstitial::Showing);
    EXPECT_FALSE(ads.loadInterstitial("unit", false)) << "refused while showing";
    ads.dismiss();
    EXPECT_EQ(ads.interstitial(), Interstitial::None);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial received", "interstitial received",
                                                "presented", "dismissed"}));
    // Two loads were accepted and two refused.
    EXPECT_EQ(ads.requests(), 4) << "the refused loads were asked for too";
}

TEST_F(AdStandIn, NoFillFailsAndARemovedBannerDoesNotComeBack) {
    ads.setFill(false);
    ads.loadInterstitial("unit", false);
    ads.showSmartBanner(BannerHorizontal::Left, BannerVertical::Bottom);
    // Both requests fall due at the same moment and are answered in the order they were made, so
    // the interstitial's failure comes first in the list below.
    time.advance(500);
    EXPECT_EQ(ads.interstitial(), Interstitial::None);
    EXPECT_FALSE(ads.bannerShowing());
    ads.setFill(true);
    ads.showSmartBanner(BannerHorizontal::Center, BannerVertical::Bottom);
    // Removed while its request is still waiting. The request is answered all the same, which
    // gives the first "banner received" below, but no banner appears.
    ads.destroyBanner();
    time.advance(500);
    EXPECT_FALSE(ads.bannerShowing());
    ads.showSmartBanner(BannerHorizontal::Center, BannerVertical::Bottom);
    time.advance(500);
    EXPECT_EQ(ads.bannerAlignment(), BannerHorizontal::Center);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial failed: No fill (stand-in)",
                                                "banner failed: No fill (stand-in)",
                                                "banner received", "banner received"}));
}

TEST_F(AdStandIn, UnsupportedDoesNothing) {
    ads.setSupported(false);
    // The load returns true although nothing is started, so true alone does not mean that an ad is
    // on its way; the count of requests stays 0.
    EXPECT_TRUE(ads.loadInterstitial("unit", true));
    ads.showSmartBanner(BannerHorizontal::Left, BannerVertical::Bottom);
    ads.leave();
    time.advance(1000);
    EXPECT_EQ(ads.interstitial(), Interstitial::None);
    EXPECT_FALSE(ads.bannerShowing());
    EXPECT_EQ(ads.requests(), 0);
    EXPECT_TRUE(events.empty());
}

TEST(VideoStandIn, RequestShowAndClose) {
    ManualClock time;
    SimulatedVideoService video(time.clock);
    video.setSupported(true);
    std::vector<VideoEvent> events;
    video.onEvent = [&](const VideoEvent& e) { events.push_back(e); };

    video.requestVideo("zone-a");
    time.advance(500);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, VideoEventType::RequestFilled);
    ASSERT_TRUE(events[0].video);
    EXPECT_EQ(events[0].video->zoneId, "zone-a");
    video.showVideo(*events[0].video);
    EXPECT_TRUE(video.showing());
    video.close();
    EXPECT_FALSE(video.showing());
    // Time was not moved on since the request was filled: opening and closing are reported within
    // the calls themselves, without the 500 ms delay.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].type, VideoEventType::Opened);
    EXPECT_EQ(events[2].type, VideoEventType::Closed);
    EXPECT_EQ(events[2].video, events[0].video);

    video.setFill(SimulatedVideoService::Fill::No);
    video.requestVideo("zone-a");
    time.advance(500);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[3].type, VideoEventType::RequestNotFilled);
    // With no video to carry the zone, the event's own zoneId tells which request went unfilled.
    EXPECT_FALSE(events[3].video);
    EXPECT_EQ(events[3].zoneId, "zone-a");

    video.setFill(SimulatedVideoService::Fill::Never);
    video.requestVideo("zone-a");
    // Never gives no answer at all, not even a refusal: ten times the usual delay adds no event,
    // yet the request is counted.
    time.advance(5000);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(video.requests(), 3);
}

TEST(RatingStandIn, AsksOnTheThirdLaunchAndOpensThePage) {
    ScriptedBrowser browser;
    ScriptedNetworkInfo network;
    SimulatedRatingService rating(browser, network, "https://store.example/app?id=game");
    rating.openRatingPageNow();
    EXPECT_TRUE(browser.opened().empty()) << "unsupported opens nothing";
    rating.setSupported(true);
    int shown = 0, notShown = 0;
    rating.onPromptDisplayed = [&] { ++shown; };
    rating.onPromptNotDisplayed = [&] { ++notShown; };
    rating.createPrompt("store-app-id", {"t", "m", "r", "l", "n"}, {0, 3, 0});
    rating.countLaunch();
    rating.countLaunch();
    EXPECT_EQ(shown, 0);
    network.setState(NetworkState::Down);
    // The prompt is due at this third launch, but with the network down it is reported as not
    // displayed. The chance is not used up: the next launch, with the network back, shows it.
    rating.countLaunch();
    EXPECT_EQ(notShown, 1);
    network.setState(NetworkState::Up);
    rating.countLaunch();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(rating.promptShowing());
    // Choosing to rate opens the page, the first of the two addresses expected at the end. The
    // second comes from openRatingPageNow, which still works once the game is rated.
    rating.answer(SimulatedRatingService::Answer::Rate);
    EXPECT_FALSE(rating.promptShowing());
    rating.countLaunch();
    EXPECT_EQ(shown, 1) << "a rated game is not asked again";
    rating.openRatingPageNow();
    EXPECT_EQ(browser.opened(), (std::vector<std::string>{"https://store.example/app?id=game",
                                                          "https://store.example/app?id=game"}));
}

TEST(PushStandIn, ReportsOnlyOnceInitialised) {
    ManualClock time;
    SimulatedPushService push(time.clock);
    push.setSupported(true);
    std::vector<std::string> tokens;
    push.onTokenRegistered = [&](const std::string& t) { tokens.push_back(t); };
    push.registerToken("early");
    push.setNotificationsAvailable(false);
    push.initialize("app", "000000000000", true);
    push.registerToken("off");
    push.setNotificationsAvailable(true);
    push.initialize("app", "000000000000", true);
    push.registerToken("on");
    // "early" came before initialize, and "off" followed one made while notifications were
    // unavailable. Both are dropped, not kept until the service is ready.
    EXPECT_EQ(tokens, std::vector<std::string>{"on"});
    // Registering by itself, as the real service does.
    push.setRegistersOnInit(true);
    push.initialize("app", "000000000000", true);
    // The service's own registration goes through the clock and arrives 500 ms later, whereas
    // registerToken reported its token at once.
    EXPECT_EQ(tokens.size(), 1u);
    time.advance(500);
    EXPECT_EQ(tokens.size(), 2u);
}

}  // namespace
}  // namespace platform
