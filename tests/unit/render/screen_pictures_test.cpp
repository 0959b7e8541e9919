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
#include "screen_tour.hpp"

namespace {

const std::filesystem::path kRegular = ER_RENDER_TEST_FONT;
const std::filesystem::path kBold = ER_RENDER_TEST_FONT_BOLD;

// Pixels whose colours differ by more than `tolerance` in some channel.
int differingPixels(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    int count = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(rowA[x + c] - rowB[x + c]) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

// A window of SDL's dummy video driver, 1000 x 500, drawn on its surface by the software
// renderer as the window does where OpenGL is software: the stage letterboxed at x 100..900.
// The window's own frame drawer draws it, frames in which the stage did not change included.
class DummyWindow {
  public:
    static constexpr render::Placement kPlaced{100, 0, 800, 500, 1000, 500};

    DummyWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window_.reset(SDL_CreateWindow("pictures", 0, 0, kPlaced.outputW, kPlaced.outputH, 0));
        if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer_) throw std::runtime_error(SDL_GetError());
        drawer_ = std::make_unique<app::FrameDrawer>(renderer_.get(), kRegular, kBold,
                                                     app::FrameDrawer::Keeping::WindowSurface);
    }
    ~DummyWindow() {
        drawer_.reset();
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    DummyWindow(const DummyWindow&) = delete;
    DummyWindow& operator=(const DummyWindow&) = delete;

    // One frame of the window.
    void draw(const rt::Runtime& runtime) {
        EXPECT_EQ(app::letterboxOf(renderer_.get()).placement(), kPlaced);
        drawer_->draw(runtime);
    }
    SDL_Surface* surface() const { return SDL_GetWindowSurface(window_.get()); }

  private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    render::RendererPtr renderer_;
    std::unique_ptr<app::FrameDrawer> drawer_;
};

// The stage's part of a window surface, as a surface of its own (shares the pixels).
render::SurfacePtr stagePart(SDL_Surface* window, const render::Placement& at) {
    auto* first = static_cast<std::uint8_t*>(window->pixels) + at.y * window->pitch + at.x * 4;
    return render::SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
        first, at.w, at.h, 32, window->pitch, window->format->format));
}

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
