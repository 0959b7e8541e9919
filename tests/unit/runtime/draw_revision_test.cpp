// The stage's draw revision: every change that can change the draw list moves it, so a window
// that sees it unchanged may keep its picture without collecting the list; a scene at rest
// leaves it alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "runtime/clip.hpp"
#include "runtime/text_field.hpp"

namespace {

using rt_test::libraryFrom;

// No clip plays by itself, so the scene changes only when a test acts on it. Kid draws a rectangle
// on frame 1 and an ellipse on frame 2, which makes a change of frame visible in the list; "late"
// exists on frames 3 and 4 only, for the cases where the timeline adds and removes a child.
const char* kContent = R"({"symbols": {
  "Root": {"frames": 4, "autoplay": false,
           "children": [
             {"name": "kid", "symbol": "Kid"},
             {"name": "other", "symbol": "Kid", "x": 50},
             {"name": "walk", "symbol": "Walker"},
             {"name": "late", "symbol": "Kid", "frames": [3, 4]},
             {"name": "label", "text": {"w": 80, "size": 16, "value": "one"}, "y": 40}]},
  "Kid": {"frames": 2, "autoplay": false,
          "art": [{"shape": "rect", "w": 10, "h": 10, "fill": "#ffffff", "frames": [1, 1]},
                  {"shape": "ellipse", "w": 10, "h": 10, "fill": "#ff0000", "frames": [2, 2]}]},
  "Walker": {"frames": 3, "autoplay": false,
             "children": [{"name": "dot", "symbol": "Kid", "frames": [1, 3],
                           "keys": [{"frame": 2, "x": 5}, {"frame": 3, "x": 9}]}]}
}})";

// What a command draws, as far as a picture can tell.
std::string described(const rt::DrawList& list) {
    std::string out;
    for (const rt::DrawCommand& c : list) {
        const rt::Matrix& m = c.transform;
        // The shape is told apart by its address, which is enough for comparing two lists from the
        // same runtime. std::to_string keeps six decimals, so a smaller change in a number would
        // not show. Commands are written in list order, so a mere change of stacking gives a
        // different string.
        out += std::to_string(reinterpret_cast<std::uintptr_t>(c.shape)) + " " +
               std::to_string(m.a) + " " + std::to_string(m.b) + " " + std::to_string(m.c) + " " +
               std::to_string(m.d) + " " + std::to_string(m.tx) + " " + std::to_string(m.ty) + " " +
               std::to_string(c.alpha) + (c.glow ? " glow " : " ") +
               (c.text ? *c.text : std::string()) + "\n";
    }
    return out;
}

struct DrawRevisionTest : ::testing::Test {
    rt::Runtime runtime{libraryFrom(kContent), rt::ClassRegistry{}};
    void SetUp() override { runtime.start("Root"); }
    rt::Clip& clip(const char* path) {
        // The cast to a reference throws std::bad_cast if the path leads to another type, so a
        // wrong path in a case cannot pass unnoticed.
        return dynamic_cast<rt::Clip&>(*runtime.root()->findPath(path));
    }
    rt::TextField& text(const char* path) {
        return dynamic_cast<rt::TextField&>(*runtime.root()->findPath(path));
    }
};

TEST_F(DrawRevisionTest, EveryChangeToTheDrawListMovesTheRevision) {
    using Change = std::function<void()>;
    // The cases share one runtime and run in this order, each starting from what the last one
    // left. "shown" changes something only because "hidden" came before it, "other" must be used
    // before it is removed, and going back to frame 1 takes "late" off only after frame 3 has
    // placed it.
    const std::vector<std::pair<std::string, Change>> changes = {
        {"x", [&] { clip("kid").setX(20); }},
        {"y", [&] { clip("kid").setY(20); }},
        {"scale", [&] { clip("kid").setScale(2); }},
        {"rotation", [&] { clip("kid").setRotation(30); }},
        {"alpha", [&] { clip("kid").setAlpha(0.5); }},
        {"hidden", [&] { clip("kid").setVisible(false); }},
        {"shown", [&] { clip("kid").setVisible(true); }},
        {"glow", [&] { clip("other").setGlow(true); }},
        {"frame", [&] { clip("other").gotoAndStop(2); }},
        {"text", [&] { text("label").setText("two"); }},
        {"child index", [&] { runtime.root()->setChildIndex(clip("kid"), 3); }},
        {"removed", [&] { runtime.root()->removeChild(clip("other")); }},
        {"child window", [&] { runtime.root()->setChildWindow(rt::Rect::fromBox(0, 0, 30, 500)); }},
        {"keyframes", [&] { clip("walk").gotoAndStop(3); }},
        {"placed by the timeline", [&] { runtime.root()->gotoAndStop(3); }},
        {"taken off by the timeline", [&] { runtime.root()->gotoAndStop(1); }},
    };
    for (const auto& [name, change] : changes) {
        const std::string before = described(runtime.drawList());
        // Read after the first list is collected and just before the change, so that collecting
        // the list cannot account for the difference.
        const std::uint64_t revision = runtime.stage().drawRevision();
        change();
        const std::string after = described(runtime.drawList());
        // Checks the case itself: a change that draws nothing new would prove nothing about the
        // revision. It is an ASSERT because later cases build on this one, while a revision that
        // stays put lets the rest run.
        ASSERT_NE(before, after) << name << ": the case changes nothing drawn";
        EXPECT_NE(runtime.stage().drawRevision(), revision) << name;
    }
}

TEST_F(DrawRevisionTest, ASceneAtRestAndChangesToTheSameValueLeaveItAlone) {
    // These frames let anything left over from the start settle before the revision is noted.
    runtime.advanceFrames(3);
    const std::uint64_t revision = runtime.stage().drawRevision();
    runtime.advanceFrames(30);
    // Each call sets what is already there: kid is visible and on frame 1, and the label's content
    // value is "one". A setter that moved the revision without comparing first would fail here.
    clip("kid").setX(clip("kid").x());
    clip("kid").setVisible(true);
    clip("kid").gotoAndStop(1);
    text("label").setText("one");
    EXPECT_EQ(runtime.stage().drawRevision(), revision);
}

}  // namespace
