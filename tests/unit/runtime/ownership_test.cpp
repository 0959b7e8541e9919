// What belongs to a display object ends with it: delays, tweens and sequences; and what code
// set on a child stays set while the timeline plays on.
#include <gtest/gtest.h>

#include "fixture.hpp"
#include "runtime/sequence.hpp"

namespace {

using rt_test::libraryFrom;

// "mover" is keyframed from x 0 to x 100 over frames 1..5 of Root, which plays.
const char* kContent = R"({"symbols": {
  "Root": {"frames": 5, "autoplay": true, "children": [
             {"name": "box", "symbol": "Box", "frames": [1, 4]},
             {"name": "mover", "symbol": "Box",
              "keys": [{"frame": 1, "x": 0, "alpha": 1}, {"frame": 5, "x": 100, "alpha": 0.5}]}]},
  "Box": {"art": [{"shape": "rect", "w": 10, "h": 10, "fill": "#ffffff"}]}
}})";

// Root is stopped straight after the start, so advancing the clock moves delays, tweens and
// sequences but no frame. Left playing, it would reach frame 5 within a few frames and destroy box
// in the middle of a test.
struct OwnershipTest : ::testing::Test {
    rt::Runtime runtime{libraryFrom(kContent), rt::ClassRegistry{}};
    std::vector<std::string> ran;
    void SetUp() override {
        runtime.start("Root");
        runtime.root()->stop();
    }
    rt::DisplayPtr at(const char* name) { return runtime.root()->childByName(name); }
    // Root frame 5 leaves the range of "box", which destroys it.
    void destroyBox() { runtime.root()->gotoAndStop(5); }
};

TEST_F(OwnershipTest, WorkOfADestroyedObjectNeverRuns) {
    auto box = at("box");
    box->delay(100, [&] { ran.push_back("delay"); });
    runtime.tweens().to(box, 0.2, {.x = 50}, rt::Ease::QuadOut, [&] { ran.push_back("tween"); });
    rt::Sequence(box).pause(50).call([&] { ran.push_back("sequence"); }).start();
    // The delay, tween and sequence fall due 100, 200 and 50 ms from now, and box goes before the
    // clock moves. The local pointer still holds the object, so the work must end with its removal
    // from the display list, not with the last pointer to it.
    destroyBox();
    runtime.advanceMs(1000);
    EXPECT_TRUE(ran.empty());
    // An empty list alone could mean a tween that still runs without its callback; the count shows
    // that it is gone as well.
    EXPECT_EQ(runtime.tweens().active(), 0);
}

TEST_F(OwnershipTest, AStoppedTweenStaysWhereItIsAndDoesNotComplete) {
    auto box = at("box");
    auto tween =
        runtime.tweens().to(box, 1.0, {.x = 60}, rt::Ease::QuadOut, [&] { ran.push_back("done"); });
    runtime.advanceMs(500);
    EXPECT_TRUE(tween.running());
    // Half of the time, not of the distance: the tween is eased, so the test notes x as it stands
    // instead of expecting 30.
    const double halfway = box->x();
    tween.stop();
    EXPECT_FALSE(tween.running());
    runtime.advanceMs(1000);
    EXPECT_DOUBLE_EQ(box->x(), halfway);
    EXPECT_TRUE(ran.empty());
}

TEST_F(OwnershipTest, ASequenceRunsItsStepsInTurn) {
    auto box = at("box");
    rt::Sequence(box)
        .tween(0.5, {.x = 400, .scaleX = 2})
        .call([&] { ran.push_back("grown at " + std::to_string(int(box->x()))); })
        .pause(200)
        .tween(0.3, {.scaleX = 1}, rt::Ease::SineIn)
        .call([&] { ran.push_back("back to " + std::to_string(int(box->scaleX()))); })
        .start();
    // The steps end at 500 ms (growth), 700 ms (pause) and 1000 ms (shrink). The checks fall at
    // 400, 520, 920 and 1120 ms, on either side of the two calls.
    runtime.advanceMs(400);
    EXPECT_TRUE(ran.empty());
    runtime.advanceMs(120);
    // The text carries x as the call saw it, so the tween must have reached its target before the
    // next step runs.
    EXPECT_EQ(ran, std::vector<std::string>{"grown at 400"});
    runtime.advanceMs(400);
    EXPECT_EQ(ran.size(), 1u);  // the pause and the shrink still run
    runtime.advanceMs(200);
    EXPECT_EQ(ran.back(), "back to 1");
}

TEST_F(OwnershipTest, AStoppedSequenceRunsNoFurtherStep) {
    auto box = at("box");
    auto sequence =
        rt::Sequence(box).tween(0.2, {.x = 10}).call([&] { ran.push_back("x"); }).start();
    // Stopped before the clock moves, so neither the tween nor the call after it gets a turn.
    sequence.stop();
    runtime.advanceMs(1000);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(sequence.running());
}

TEST_F(OwnershipTest, KeyframesMoveOnlyWhatCodeHasNotTakenOver) {
    auto mover = at("mover");
    runtime.root()->gotoAndStop(3);
    // Frame 3 is two of the four steps from frame 1 to frame 5, so x is 0 + 100 * 2 / 4 = 50.
    EXPECT_DOUBLE_EQ(mover->x(), 50);
    mover->setX(7);  // code takes x over; alpha stays with the timeline
    runtime.root()->gotoAndStop(5);
    EXPECT_DOUBLE_EQ(mover->x(), 7);
    EXPECT_DOUBLE_EQ(mover->alpha(), 0.5);
}

TEST(FieldsTest, ObjectsKeepNumbersTextsAndBooleans) {
    rt::Runtime runtime{libraryFrom(kContent), rt::ClassRegistry{}};
    // Root is left playing here, but the clock is not advanced, so box stays on screen.
    runtime.start("Root");
    auto box = runtime.root()->childByName("box");
    box->vars()["scale"] = 0.7;
    box->vars()["kind"] = std::string("lever");
    box->vars()["armed"] = true;
    EXPECT_DOUBLE_EQ(box->number("scale"), 0.7);
    EXPECT_EQ(box->text("kind"), "lever");
    EXPECT_TRUE(box->flag("armed"));
    // The second argument comes back when the name holds nothing, and also when it holds another
    // kind of value.
    EXPECT_DOUBLE_EQ(box->number("missing", 3), 3);
    EXPECT_DOUBLE_EQ(box->number("kind", 2), 2);  // a text is not a number
}

}  // namespace

namespace {

// Two children come on screen together; the first one's frame-1 script looks for the second.
const char* kSiblings = R"({"symbols": {
  "Root": {"frames": 2, "children": [
             {"name": "first", "symbol": "Seeker", "frames": [2, 2]},
             {"name": "second", "symbol": "Plain", "frames": [2, 2]}]},
  "Seeker": {"art": [{"shape": "rect", "w": 10, "h": 10, "fill": "#ffffff"}]},
  "Plain": {"art": [{"shape": "rect", "w": 10, "h": 10, "fill": "#ffffff"}]}
}})";

class Seeker : public rt::Clip {
  public:
    Seeker(rt::Runtime& runtime, const rt::Symbol& symbol) : rt::Clip(runtime, symbol) {
        // Added in the constructor, so the script is in place before the clip enters frame 1. It
        // goes through parent(), so the clip must be attached by then.
        addFrameScript(1, [this] { sawSibling = parent()->childByName("second") != nullptr; });
    }
    bool sawSibling = false;
};

TEST(SiblingsTest, AllChildrenOfAFrameExistBeforeTheirFirstScriptsRun) {
    rt::ClassRegistry classes;
    classes.add<Seeker>("Seeker");
    rt::Runtime runtime{libraryFrom(kSiblings), std::move(classes)};
    runtime.start("Root");
    // "first" comes before "second" in the content. If its script ran as soon as it was made, it
    // would find no sibling and the flag would stay false.
    runtime.root()->gotoAndStop(2);
    auto seeker = runtime.root()->child<Seeker>("first");
    ASSERT_TRUE(seeker);
    EXPECT_TRUE(seeker->sawSibling);
}

}  // namespace
