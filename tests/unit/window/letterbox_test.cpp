// The stage keeps its shape in a window of any shape, and presses reach it through the
// letterbox: a press on a bar does nothing, a press at the stage's corner hits it.
#include "app/window/letterbox.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/window/frame_loop.hpp"
#include "runtime/content_loader.hpp"

namespace {

TEST(Letterbox, FitsTheStageWithItsAspectKeptAndCentred) {
    struct Case {
        int w, h;
        render::Placement expected;
    };
    const std::vector<Case> cases = {
        {800, 500, {0, 0, 800, 500, 800, 500}},
        {1100, 450, {190, 0, 720, 450, 1100, 450}},    // wide: bars left and right
        {500, 900, {0, 293, 500, 313, 500, 900}},      // portrait: bars above and below
        {1600, 1000, {0, 0, 1600, 1000, 1600, 1000}},  // the same shape, twice the pixels
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::Letterbox(c.w, c.h, c.w, c.h).placement(), c.expected) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, MapsWindowUnitsAndTouchSharesToTheStage) {
    // A high-density window: 550 x 225 units of 2 x 2 pixels.
    const app::Letterbox box(1100, 450, 550, 225);
    const rt::Point corner = box.fromWindow(95, 0);  // pixel 190, 0
    EXPECT_DOUBLE_EQ(corner.x, 0);
    EXPECT_DOUBLE_EQ(corner.y, 0);
    const rt::Point middle = box.fromShare(0.5, 0.5);
    EXPECT_DOUBLE_EQ(middle.x, 400);
    EXPECT_DOUBLE_EQ(middle.y, 250);
    EXPECT_FALSE(app::Letterbox::onStage(box.fromWindow(90, 100))) << "on the left bar";
    EXPECT_FALSE(app::Letterbox::onStage(box.fromWindow(500, 100))) << "on the right bar";
}

// A stage whose top-left corner holds a small button.
struct LetterboxInput : ::testing::Test {
    static rt::SymbolLibrary library() {
        rt::SymbolLibrary lib;
        rt::loadContentText(R"({"symbols": {
          "Root": {"children": [{"name": "corner", "symbol": "Box", "x": 0, "y": 0}]},
          "Box": {"art": [{"shape": "rect", "w": 20, "h": 20, "fill": "#ffffff"}]}
        }})",
                            "fixture.json", lib);
        rt::linkContent(lib);
        return lib;
    }
    rt::Runtime runtime{library(), rt::ClassRegistry{}};
    app::StageInput input;
    int presses = 0;

    void SetUp() override {
        runtime.start("Root");
        runtime.root()->findPath("corner")->addTouchListener(
            rt::TouchKind::Press, "count", [this](const rt::TouchEvent&) { ++presses; });
    }
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST_F(LetterboxInput, APressOnABarDoesNothingAndOneAtTheStagesCornerHitsIt) {
    const app::Letterbox box(1100, 450, 1100, 450);  // the stage at x 190..910
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 189, 0), box, runtime.stage());
    EXPECT_FALSE(runtime.stage().touchDown()) << "a press on the bar is nothing";
    input.handle(mouse(SDL_MOUSEBUTTONUP, 189, 0), box, runtime.stage());
    EXPECT_EQ(presses, 0);

    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 190, 0), box, runtime.stage());
    EXPECT_EQ(presses, 1) << "the stage's top-left pixel";
    // Released over the bar, the touch still ends.
    input.handle(mouse(SDL_MOUSEBUTTONUP, 10, 10), box, runtime.stage());
    EXPECT_FALSE(runtime.stage().touchDown());
}

TEST_F(LetterboxInput, TouchesMapThroughTheLetterboxToo) {
    const app::Letterbox box(500, 900, 500, 900);  // the stage at y 293..606
    input.handle(finger(SDL_FINGERDOWN, 0.0F, 0.3F), box, runtime.stage());
    EXPECT_FALSE(runtime.stage().touchDown()) << "above the stage: on the bar";
    input.handle(finger(SDL_FINGERUP, 0.0F, 0.3F), box, runtime.stage());
    input.handle(finger(SDL_FINGERDOWN, 0.0F, 295.0F / 900), box, runtime.stage());
    EXPECT_EQ(presses, 1);
    input.handle(finger(SDL_FINGERUP, 0.0F, 0.9F), box, runtime.stage());
    EXPECT_FALSE(runtime.stage().touchDown());
}

TEST_F(LetterboxInput, AWheelTurnGoesToTheStageAtThePointerInNotchesAwayFromTheUser) {
    const app::Letterbox box(1100, 450, 1100, 450);  // the stage at x 190..910, 0.9 a unit
    std::vector<std::pair<rt::Point, double>> turns;
    runtime.stage().addWheelListener(
        "w", [&](rt::Point p, double steps) { turns.emplace_back(p, steps); });
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.mouseX = 280;
    e.wheel.mouseY = 45;
    e.wheel.y = -2;
    EXPECT_TRUE(input.handle(e, box, runtime.stage()));
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // the system turns the wheel's sense round
    input.handle(e, box, runtime.stage());
    e.wheel.y = 0;  // a sideways turn only
    input.handle(e, box, runtime.stage());
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_NEAR(turns[0].first.x, 100, 0.01);
    EXPECT_NEAR(turns[0].first.y, 50, 0.01);
    EXPECT_EQ(turns[0].second, -2);
    EXPECT_EQ(turns[1].second, 2);
}

}  // namespace
