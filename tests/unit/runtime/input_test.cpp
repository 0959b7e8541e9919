// Touch dispatch: press, release and tap, bubbling, the switches and the input lock.
#include <gtest/gtest.h>

#include "fixture.hpp"

namespace {

using rt_test::libraryFrom;

// A panel holding a button holding an icon; a decoration on top that lets touches through.
const char* kContent = R"({"symbols": {
  "Root": {"art": [{"shape": "rect", "w": 800, "h": 500, "fill": "#202020"}],
           "children": [
             {"name": "panel", "symbol": "Panel", "x": 100, "y": 100},
             {"name": "other", "symbol": "Box", "x": 400, "y": 100},
             {"name": "veil", "symbol": "Box", "x": 100, "y": 100, "touch": false, "childTouch": false}]},
  "Panel": {"art": [{"shape": "rect", "w": 200, "h": 200, "fill": "#404040"}],
            "children": [{"name": "button", "symbol": "Button", "x": 10, "y": 10}]},
  "Button": {"art": [{"shape": "rect", "w": 80, "h": 40, "fill": "#808080"}],
             "children": [{"name": "icon", "symbol": "Icon", "x": 5, "y": 5}]},
  "Icon": {"art": [{"shape": "ellipse", "w": 20, "h": 20, "fill": "#ffff00"}]},
  "Box": {"art": [{"shape": "rect", "w": 100, "h": 100, "fill": "#00000000"}]}
}})";

struct InputTest : ::testing::Test {
    rt::Runtime runtime{libraryFrom(kContent), rt::ClassRegistry{}};
    std::vector<std::string> events;

    void SetUp() override { runtime.start("Root"); }
    rt::DisplayPtr at(const char* path) { return runtime.root()->findPath(path); }
    void listen(const char* path, rt::TouchKind kind, const char* tag) {
        at(path)->addTouchListener(kind, tag, [this, tag](const rt::TouchEvent& e) {
            events.push_back(std::string(tag) + "<-" + e.target->name());
        });
    }
    void tapAt(double x, double y) {
        runtime.stage().press({x, y});
        runtime.stage().release({x, y});
    }
};

TEST_F(InputTest, TouchGoesToTheTopmostObjectAndBubblesToItsAncestors) {
    listen("panel", rt::TouchKind::Press, "panel");
    listen("panel.button", rt::TouchKind::Press, "button");
    // (125, 125) lies on the icon inside the button; the veil above takes no touches.
    runtime.stage().press({125, 125});
    EXPECT_EQ(events, (std::vector<std::string>{"button<-icon", "panel<-icon"}));
}

TEST_F(InputTest, TapNeedsPressAndReleaseOnTheSameObject) {
    listen("panel.button", rt::TouchKind::Tap, "tap");
    listen("panel.button", rt::TouchKind::Press, "press");
    runtime.stage().press({150, 120});
    runtime.stage().release({450, 150});  // released on "other"
    EXPECT_EQ(events, (std::vector<std::string>{"press<-button"}));
    tapAt(150, 120);
    EXPECT_EQ(events.back(), "tap<-button");
}

TEST_F(InputTest, ATapIsAPressAndReleaseWithinOneControl) {
    listen("panel.button", rt::TouchKind::Tap, "button");
    listen("panel", rt::TouchKind::Tap, "panel");
    // Pressed on the icon, released on the button's own art: the button is tapped.
    runtime.stage().press({125, 125});
    runtime.stage().release({170, 140});
    EXPECT_EQ(events, (std::vector<std::string>{"button<-button", "panel<-button"}));
    events.clear();
    // Pressed on the button, released on the panel beside it: only the panel holds both.
    runtime.stage().press({150, 120});
    runtime.stage().release({250, 250});
    EXPECT_EQ(events, (std::vector<std::string>{"panel<-panel"}));
}

TEST_F(InputTest, ChildrenTouchSwitchMakesTheParentTheTarget) {
    listen("panel", rt::TouchKind::Press, "panel");
    at("panel.button")->setChildrenTakeTouches(false);
    at("panel.button")->setTakesTouches(false);
    runtime.stage().press({125, 125});
    // Neither button nor icon take it: the panel's own art beneath does.
    EXPECT_EQ(events, (std::vector<std::string>{"panel<-panel"}));
}

TEST_F(InputTest, InputSwitchIsOneSwitchAndReleasesStillReachTheStage) {
    listen("panel.button", rt::TouchKind::Press, "press");
    int stageReleases = 0;
    runtime.stage().addReleaseListener("r", [&](rt::Point) { ++stageReleases; });
    runtime.stage().setInputLocked(true);
    runtime.stage().setInputLocked(true);
    tapAt(150, 120);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(stageReleases, 1);
    runtime.stage().setInputLocked(false);  // one unlock ends any number of locks
    tapAt(150, 120);
    EXPECT_EQ(events, (std::vector<std::string>{"press<-button"}));
}

TEST_F(InputTest, OneTouchPointAtATime) {
    listen("panel.button", rt::TouchKind::Press, "press");
    runtime.stage().press({150, 120});
    runtime.stage().press({150, 120});  // a second finger while the first is down
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(InputTest, SameListenerKeyIsAddedOnce) {
    listen("panel.button", rt::TouchKind::Press, "press");
    listen("panel.button", rt::TouchKind::Press, "press");
    runtime.stage().press({150, 120});
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(InputTest, DraggedObjectKeepsItsRegistrationPointUnderThePointer) {
    auto button = at("panel.button");
    runtime.stage().press({150, 120});
    runtime.stage().startDrag(button);
    runtime.stage().move({300, 250});
    EXPECT_DOUBLE_EQ(button->x(), 200);  // in the panel's coordinates (panel at 100, 100)
    EXPECT_DOUBLE_EQ(button->y(), 150);
    runtime.stage().stopDrag();
    runtime.stage().move({10, 10});
    EXPECT_DOUBLE_EQ(button->x(), 200);
}

TEST_F(InputTest, MoveAndWheelListenersSeeThePointAndMayLeaveWhileCalled) {
    rt::Stage& stage = runtime.stage();
    std::vector<std::string> seen;
    stage.addMoveListener("m", [&](rt::Point p) {
        seen.push_back("move " + std::to_string(static_cast<int>(p.y)));
        stage.removeMoveListener("m");
    });
    stage.addWheelListener("w", [&](rt::Point p, double steps) {
        seen.push_back("wheel " + std::to_string(static_cast<int>(p.x)) + " " +
                       std::to_string(static_cast<int>(steps)));
    });
    stage.move({10, 20});
    stage.move({10, 30});  // the listener removed itself
    stage.wheel({40, 50}, -2);
    stage.setInputLocked(true);
    stage.wheel({40, 50}, 1);  // no wheel while input is locked
    EXPECT_EQ(seen, (std::vector<std::string>{"move 20", "wheel 40 -2"}));
}

TEST_F(InputTest, BoundsOverlapInStageCoordinates) {
    auto panel = at("panel");
    auto other = at("other");
    EXPECT_FALSE(panel->overlapsBounds(*other));
    panel->setScale(2);  // now 100..500 wide
    EXPECT_TRUE(panel->overlapsBounds(*other));
    EXPECT_TRUE(at("panel.button.icon")->containsStagePoint({150, 150}));
}

TEST_F(InputTest, ShapeOverlapLooksAtTheDrawnShapesNotTheirBoxes) {
    // The icon is a circle in the button's corner: its box overlaps a box placed diagonally
    // next to it, its drawn pixels do not.
    auto icon = at("panel.button.icon");  // circle at stage (115, 115), 20 across
    auto other = at("other");
    other->setPosition(134, 134);  // a 100 x 100 box touching the circle's box at a corner
    EXPECT_TRUE(icon->overlapsBounds(*other));
    EXPECT_FALSE(icon->overlapsShape(*other));
    other->setPosition(125, 125);  // now over the circle's centre
    EXPECT_TRUE(icon->overlapsShape(*other));
}

TEST(RotationTest, RotationIsKeptWithinPlusMinus180) {
    rt::Runtime runtime{libraryFrom(kContent), rt::ClassRegistry{}};
    runtime.start("Root");
    auto panel = runtime.root()->findPath("panel");
    const std::vector<std::pair<double, double>> cases = {{90, 90}, {180, 180},  {270, -90},
                                                          {360, 0}, {-190, 170}, {540, 180}};
    for (const auto& [set, kept] : cases) {
        panel->setRotation(set);
        EXPECT_NEAR(panel->rotation(), kept, 1e-9) << set;
    }
}

}  // namespace
