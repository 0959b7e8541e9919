// Every screen of the game, painted frame by frame by repainting only what changed, looks as
// the same screen drawn whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/render/frame_painter.hpp"
#include "app/render/pixel_blend.hpp"
#include "app/render/screenshot.hpp"
#include "app/window/frame_loop.hpp"
#include "dummy_window.hpp"
#include "screen_tour.hpp"

namespace {

const std::filesystem::path kRegular = ER_RENDER_TEST_FONT;
const std::filesystem::path kBold = ER_RENDER_TEST_FONT_BOLD;

using render_test::differingPixels;
using render_test::stagePart;

// A window 1000 x 500 with the stage letterboxed at x 100..900, drawn by the window's own frame
// drawer, frames in which the stage did not change included.
class DummyWindow {
  public:
    static constexpr render::Placement kPlaced{100, 0, 800, 500, 1000, 500};

    DummyWindow()
        : window_(kPlaced.outputW, kPlaced.outputH),
          drawer_(window_.renderer(), kRegular, kBold, app::FrameDrawer::Keeping::WindowSurface) {}

    // One frame of the window.
    void draw(const rt::Runtime& runtime) {
        EXPECT_EQ(app::letterboxOf(window_.renderer()).placement(), kPlaced);
        drawer_.draw(runtime);
    }
    SDL_Surface* surface() const { return window_.surface(); }

  private:
    render_test::DummyWindow window_;
    app::FrameDrawer drawer_;
};

// Whether every pixel outside the stage is black.
bool barsBlack(SDL_Surface* window, const render::Placement& at) {
    for (int y = 0; y < window->h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(window->pixels) + y * window->pitch / 4;
        for (int x = 0; x < window->w; ++x) {
            const bool inStage = x >= at.x && x < at.x + at.w && y >= at.y && y < at.y + at.h;
            if (!inStage && (row[x] & 0xffffffU) != 0) return false;
        }
    }
    return true;
}

TEST(ScreenPictures, RepaintingWhatChangedLooksLikeDrawingEverything) {
    tour::GameSession session(tour::repositoryFolders());
    // Both ways the window keeps its picture: in a render target of the painter's own (here on
    // a surface standing for the window), and on a window's surface.
    render::SoftwareCanvas canvas(kRegular, kBold);
    render::FramePainter painter(canvas.sdlRenderer(), canvas.renderer());
    DummyWindow window;
    // Where flat colour and upright text are blended straight into the pixels, the window's
    // surface and the whole picture's alike; into the painter's render target SDL draws them.
    ASSERT_TRUE(render::canBlendInto(window.surface()));
    render::SoftwareCanvas whole(kRegular, kBold);
    ASSERT_TRUE(render::canBlendInto(whole.surface()));
    int frames = 0, painted = 0;
    session.setFrameObserver([&] {
        ++frames;
        const rt::DrawList list = session.runtime().drawList();
        if (painter.paint(list, render::kStageWidthPx, render::kStageHeightPx)) ++painted;
        window.draw(session.runtime());
    });
    int screens = 0;
    tour::visitEveryScreen(session, [&](const std::string& screen) {
        ++screens;
        const rt::DrawList list = session.runtime().drawList();
        painter.paint(list, render::kStageWidthPx, render::kStageHeightPx);
        painter.copyToWindow();
        SDL_RenderFlush(canvas.sdlRenderer());
        window.draw(session.runtime());
        whole.draw(list);
        // Anti-aliased edges cut by a repainted rectangle may round a little differently.
        EXPECT_LE(differingPixels(canvas.surface(), whole.surface(), 6), 40) << screen;
        const render::SurfacePtr stage = stagePart(window.surface(), DummyWindow::kPlaced);
        EXPECT_LE(differingPixels(stage.get(), whole.surface(), 6), 40) << screen << ", surface";
        EXPECT_TRUE(barsBlack(window.surface(), DummyWindow::kPlaced)) << screen;
        return true;
    });
    EXPECT_GE(screens, 50);
    // Most frames of a resting screen change nothing and draw nothing.
    EXPECT_LT(painted, frames / 2) << painted << " of " << frames << " frames painted";
}

}  // namespace
