// Timers, delays and tweens on the one clock, and the easing curves.
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.hpp"
#include "runtime/easing.hpp"

namespace {

using rt_test::libraryFrom;

// The box is placed without an x, so it starts at 0, and the tween values expected below are
// worked out from there.
const char* kContent = R"({"symbols": {
  "Root": {"children": [{"name": "box", "symbol": "Box"}]},
  "Box": {"art": [{"shape": "rect", "w": 10, "h": 10, "fill": "#ffffff"}]}
}})";

// The box() helper looks the child up by name on each call, so a test that takes the box off the
// root has to fetch its handle first.
struct ClockTest : ::testing::Test {
    rt::Runtime runtime{libraryFrom(kContent), rt::ClassRegistry{}};
    std::vector<std::string> order;
    void SetUp() override { runtime.start("Root"); }
    rt::DisplayPtr box() { return runtime.root()->childByName("box"); }
};

// One advance of 3000 ms has to stop at each due time on the way: the callback reads nowMs() and
// expects 1000, 2000 and 3000, not the end of the advance. The delays are added latest first, so
// order of adding cannot pass for order of time. The tick at exactly 3000 shows that the end of
// the advance is included.
TEST_F(ClockTest, TimersAndDelaysFireInTimeOrder) {
    rt::Timer second(runtime.clock(), 1000, [&] {
        order.push_back("tick@" + std::to_string(int(runtime.clock().nowMs())));
    });
    second.start();
    box()->delay(2500, [&] { order.push_back("delay@2500"); });
    box()->delay(100, [&] { order.push_back("delay@100"); });
    runtime.advanceMs(3000);
    EXPECT_EQ(order, (std::vector<std::string>{"delay@100", "tick@1000", "tick@2000", "delay@2500",
                                               "tick@3000"}));
}

// Stopping throws away the 700 ms already run. Were they kept, the tick would come 300 ms after
// the restart and the first check would see 1.
TEST_F(ClockTest, StoppedTimerStartsItsSecondAgainFromZero) {
    int ticks = 0;
    rt::Timer timer(runtime.clock(), 1000, [&] { ++ticks; });
    timer.start();
    runtime.advanceMs(700);
    timer.stop();
    timer.start();
    runtime.advanceMs(900);  // 1600 in all, but only 900 since the restart
    EXPECT_EQ(ticks, 0);
    runtime.advanceMs(100);
    EXPECT_EQ(ticks, 1);
}

TEST_F(ClockTest, DestroyedTimerNeverFires) {
    int ticks = 0;
    {
        rt::Timer timer(runtime.clock(), 1000, [&] { ++ticks; });
        timer.start();
    }
    runtime.advanceMs(5000);
    EXPECT_EQ(ticks, 0);
}

// A frame lasts 1000/60 ms, which is no whole number: frames rounded to 17 ms would give 58 in the
// first second. The second check, 60 + 300, would show a remainder lost between advances.
TEST_F(ClockTest, FramesRunAtSixtyPerSecond) {
    runtime.advanceMs(1000);
    EXPECT_EQ(runtime.framesRun(), 60);
    runtime.advanceMs(5000);
    EXPECT_EQ(runtime.framesRun(), 360);
}

TEST_F(ClockTest, TweenEndsOnItsValuesAfterItsDurationAndCallsBack) {
    bool done = false;
    runtime.tweens().to(box(), 0.5, {.x = 100, .alpha = 0.0}, rt::Ease::QuadOut,
                        [&] { done = true; });
    // Half a second is 30 frames, so after 15 the time is 0.5 and the eased part 1 - (1 - 0.5)^2 =
    // 0.75, giving x = 75.
    runtime.advanceFrames(15);  // half way: quadratic ease-out is at 3/4
    EXPECT_NEAR(box()->x(), 75, 1e-9);
    EXPECT_FALSE(done);
    runtime.advanceFrames(15);
    EXPECT_DOUBLE_EQ(box()->x(), 100);
    EXPECT_DOUBLE_EQ(box()->alpha(), 0);
    EXPECT_TRUE(done);
}

TEST_F(ClockTest, TweenOfADestroyedObjectDoesNothing) {
    bool done = false;
    auto target = box();
    runtime.tweens().to(target, 0.2, {.y = 50}, rt::Ease::QuadOut, [&] { done = true; });
    // The local handle is still held after the removal, so the tween has to stop although the test
    // can still reach the object. The 20 frames run past the tween's 12.
    runtime.root()->removeChild(*target);
    runtime.advanceFrames(20);
    EXPECT_FALSE(done);
    EXPECT_EQ(runtime.tweens().active(), 0);
}

TEST_F(ClockTest, NewTweenTakesThePropertyOverFromAnOlderOne) {
    bool firstDone = false;
    runtime.tweens().to(box(), 1.0, {.x = 500}, rt::Ease::Linear, [&] { firstDone = true; });
    runtime.advanceFrames(30);
    runtime.tweens().to(box(), 0.5, {.x = 0}, rt::Ease::Linear);
    // Sixty more frames carry the clock past the planned end of both tweens. An older tween still
    // at work on x would leave it at 500 and set firstDone.
    runtime.advanceFrames(60);
    EXPECT_DOUBLE_EQ(box()->x(), 0);
    EXPECT_FALSE(firstDone);
}

TEST(EasingTest, CurvesHaveTheirShape) {
    struct Case {
        rt::Ease ease;
        double t, expected;
    };
    const std::vector<Case> cases = {
        {rt::Ease::QuadOut, 0, 0}, {rt::Ease::QuadOut, 0.5, 0.75},
        {rt::Ease::QuadOut, 1, 1}, {rt::Ease::SineIn, 0.5, 1 - std::cos(M_PI / 4)},
        {rt::Ease::SineIn, 1, 1},  {rt::Ease::BackOut, 0, 0},
        {rt::Ease::BackOut, 1, 1},
    };
    // The end points matter as much as the shape: a curve that missed 1 at t = 1 would leave a
    // tween short of its target. The tolerance allows for rounding.
    for (const Case& c : cases) EXPECT_NEAR(rt::applyEase(c.ease, c.t), c.expected, 1e-9);
    // Back ease-out overshoots past the end before settling.
    EXPECT_GT(rt::applyEase(rt::Ease::BackOut, 0.7), 1.0);
}

}  // namespace
