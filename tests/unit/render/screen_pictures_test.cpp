// Every screen of the game, painted frame by frame by repainting only what changed, looks as
// the same screen drawn whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/render/frame_painter.hpp"
#include "app/render/screenshot.hpp"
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

TEST(ScreenPictures, RepaintingWhatChangedLooksLikeDrawingEverything) {
    tour::GameSession session(tour::repositoryFolders());
    render::SoftwareCanvas window(kRegular, kBold);  // stands for the window
    render::FramePainter painter(window.sdlRenderer(), window.renderer());
    render::SoftwareCanvas whole(kRegular, kBold);
    int frames = 0, painted = 0;
    session.setFrameObserver([&] {
        ++frames;
        if (painter.paint(session.runtime().drawList(), render::kStageWidthPx,
                          render::kStageHeightPx)) {
            ++painted;
        }
    });
    int screens = 0;
    tour::visitEveryScreen(session, [&](const std::string& screen) {
        ++screens;
        const rt::DrawList list = session.runtime().drawList();
        painter.paint(list, render::kStageWidthPx, render::kStageHeightPx);
        painter.copyToWindow();
        SDL_RenderFlush(window.sdlRenderer());
        whole.draw(list);
        // Anti-aliased edges cut by a repainted rectangle may round a little differently.
        EXPECT_LE(differingPixels(window.surface(), whole.surface(), 6), 40) << screen;
        return true;
    });
    EXPECT_GE(screens, 50);
    // Most frames of a resting screen change nothing and draw nothing.
    EXPECT_LT(painted, frames / 2) << painted << " of " << frames << " frames painted";
}

}  // namespace
