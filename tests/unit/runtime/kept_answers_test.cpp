// Answers the display list keeps rather than works out again (bounds, children by name, the
// last hit test, where art can be touched): through every kind of change they stay the answers
// worked out from nothing.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "runtime/clip.hpp"

namespace {

using rt_test::libraryFrom;
using Change = std::function<void()>;

const char* kContent = R"({"symbols": {
  "Root": {"frames": 2, "autoplay": false,
           "children": [
             {"name": "box", "symbol": "Holder", "x": 10, "y": 10},
             {"name": "hidden", "symbol": "Shelf", "x": 300, "y": 300, "visible": false},
             {"name": "late", "symbol": "Square", "x": 600, "y": 400, "frames": [2, 2]},
             {"name": "line", "symbol": "Stroke", "x": 100, "y": 450}]},
  "Holder": {"art": [{"shape": "rect", "w": 20, "h": 20, "fill": "#808080"}],
             "children": [{"name": "inner", "symbol": "Growing", "x": 5, "y": 5}]},
  "Shelf": {"art": [{"shape": "rect", "w": 20, "h": 20, "fill": "#808080"}],
            "children": [{"name": "inner", "symbol": "Square", "x": 5, "y": 5}]},
  "Growing": {"frames": 2, "autoplay": false,
              "art": [{"shape": "rect", "w": 10, "h": 10, "fill": "#ffffff", "frames": [1, 1]},
                      {"shape": "rect", "w": 50, "h": 50, "fill": "#ffffff", "frames": [2, 2]}]},
  "Square": {"art": [{"shape": "rect", "w": 30, "h": 30, "fill": "#ff0000"}]},
  "Stroke": {"art": [{"shape": "line", "points": [0, 0, 100, 0], "stroke": "#000000", "line": 2}]}
}})";

struct KeptAnswersTest : ::testing::Test {
    rt::Runtime runtime{libraryFrom(kContent), rt::ClassRegistry{}};
    void SetUp() override { runtime.start("Root"); }
    rt::DisplayPtr at(const char* path) { return runtime.root()->findPath(path); }
    rt::Clip& clip(const char* path) { return dynamic_cast<rt::Clip&>(*at(path)); }

    // The bounds of what the draw list draws from the art of `symbols` (all when empty):
    // worked out afresh, from the list alone.
    rt::Rect drawnBounds(const std::set<const rt::Symbol*>& symbols = {}) {
        rt::Rect r;
        for (const rt::DrawCommand& c : runtime.drawList()) {
            bool wanted = symbols.empty();
            for (const rt::Symbol* s : symbols) {
                for (const rt::ArtShape& art : s->art) wanted = wanted || c.shape == &art.shape;
            }
            if (wanted) r.include(c.transform.apply(c.shape->bounds()));
        }
        return r;
    }
};

void expectSameRect(const rt::Rect& found, const rt::Rect& expected, const std::string& step) {
    EXPECT_EQ(found.left, expected.left) << step;
    EXPECT_EQ(found.top, expected.top) << step;
    EXPECT_EQ(found.right, expected.right) << step;
    EXPECT_EQ(found.bottom, expected.bottom) << step;
}

TEST_F(KeptAnswersTest, BoundsFollowEveryChangeBeneath) {
    const rt::Symbol* growing = runtime.symbol("Growing");
    // Steps in turn, each asked about right after: a kept answer that outlives its change
    // shows up at the step after it.
    const std::vector<std::pair<std::string, Change>> steps = {
        {"a grandchild moves", [&] { at("box.inner")->setX(40); }},
        {"a grandchild changes frame", [&] { clip("box.inner").gotoAndStop(2); }},
        {"its parent scales", [&] { at("box")->setScale(2); }},
        {"its parent turns", [&] { at("box")->setRotation(30); }},
        {"part of a hidden child moves", [&] { at("hidden.inner")->setY(150); }},
        {"the hidden child shows", [&] { at("hidden")->setVisible(true); }},
        {"the timeline places a child", [&] { runtime.root()->gotoAndStop(2); }},
        {"a part moves to another parent",
         [&] { runtime.root()->addChildAt(at("hidden.inner"), 0); }},
        {"a child is removed", [&] { runtime.root()->removeChild(*at("box")); }},
    };
    for (const auto& [step, change] : steps) {
        change();
        expectSameRect(runtime.root()->stageBounds(), drawnBounds(), step);
        if (auto inner = at("box.inner")) {
            expectSameRect(inner->stageBounds(), drawnBounds({growing}), step + " (inner)");
        }
    }
}

TEST(KeptNamesTest, ChildrenByNameFollowRenamesRemovalsAndOrder) {
    // Enough children to be looked up by an index.
    std::string children;
    for (int i = 0; i < 20; ++i) {
        children += std::string(i ? "," : "") + R"({"name": "c)" + std::to_string(i) +
                    R"(", "symbol": "Dot", "x": )" + std::to_string(i) + "}";
    }
    rt::Runtime runtime{libraryFrom(R"({"symbols": {"Root": {"children": [)" + children +
                                    R"(]}, "Dot": {"art": [{"shape": "rect", "w": 1, "h": 1}]}}})"),
                        rt::ClassRegistry{}};
    runtime.start("Root");
    rt::Clip& root = *runtime.root();
    // Code may give two children one name.
    root.childByName("c5")->setName("twin");
    root.childByName("c15")->setName("twin");
    auto xOf = [&](const char* name) {
        const rt::DisplayPtr c = root.childByName(name);
        return c ? c->x() : -1.0;
    };
    EXPECT_EQ(xOf("twin"), 5);  // the lower of the two
    EXPECT_EQ(xOf("c19"), 19);
    EXPECT_EQ(xOf("nobody"), -1);

    const std::vector<std::tuple<std::string, Change, const char*, double>> steps = {
        {"renamed", [&] { root.childByName("c3")->setName("b3"); }, "b3", 3},
        {"the old name is free", [] {}, "c3", -1},
        {"the upper twin goes below", [&] { root.setChildIndex(*root.children()[15], 0); }, "twin",
         15},
        {"it goes back up", [&] { root.setChildIndex(*root.children()[0], 19); }, "twin", 5},
        {"the lower twin is removed", [&] { root.removeChild(*root.childByName("twin")); }, "twin",
         15},
        {"a new child below one of its name",
         [&] {
             root.addChildAt(runtime.createClip(*runtime.symbol("Dot")), 0);
             root.children()[0]->setName("c19");
         },
         "c19", 0},
    };
    for (const auto& [step, change, name, x] : steps) {
        change();
        EXPECT_EQ(xOf(name), x) << step;
    }
}

TEST_F(KeptAnswersTest, AReleaseSeesWhatThePressChanged) {
    // "late" lies over a point nothing else covers once the timeline places it.
    runtime.root()->gotoAndStop(2);
    const rt::Point p{610, 410};
    const std::vector<std::pair<std::string, Change>> pressChanges = {
        {"hidden", [&] { at("late")->setVisible(false); }},
        {"moved away", [&] { at("late")->setX(0); }},
        {"no longer touched", [&] { at("late")->setTakesTouches(false); }},
        {"removed", [&] { runtime.root()->gotoAndStop(1); }},
        {"input locked", [&] { runtime.stage().setInputLocked(true); }},
    };
    for (const auto& [step, change] : pressChanges) {
        runtime.root()->gotoAndStop(2);
        at("late")->setPosition(600, 400);
        at("late")->setVisible(true);
        at("late")->setTakesTouches(true);
        runtime.stage().setInputLocked(false);
        ASSERT_EQ(runtime.stage().hitTest(p), at("late")) << step;
        change();
        EXPECT_EQ(runtime.stage().hitTest(p), nullptr) << step;
    }
    // Nothing changed between two looks: the same answer.
    runtime.stage().setInputLocked(false);
    runtime.root()->gotoAndStop(2);
    EXPECT_EQ(runtime.stage().hitTest(p), runtime.stage().hitTest(p));
}

TEST_F(KeptAnswersTest, ALineIsTouchedBeyondWhereItIsDrawn) {
    // Drawn 2 wide from (100, 450) to (200, 450): touched up to 2 from the segment, which
    // reaches past its drawn bounds.
    const std::vector<std::pair<rt::Point, bool>> cases = {
        {{150, 450}, true},   {{150, 451.9}, true},  {{150, 452.5}, false},
        {{201.9, 450}, true}, {{202.5, 450}, false}, {{98.1, 450}, true},
    };
    for (const auto& [p, touched] : cases) {
        EXPECT_EQ(runtime.stage().hitTest(p) == at("line"), touched) << p.x << ", " << p.y;
    }
    at("line")->setScale(2);  // the reach scales with the art
    EXPECT_EQ(runtime.stage().hitTest({303, 450}), at("line"));
}

}  // namespace
