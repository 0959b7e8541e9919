// Text stamped straight into a surface gives the very pixels SDL's software renderer gives
// copying the same text's texture, clipped where SDL clips it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "app/render/sdl_handles.hpp"
#include "app/render/sdl_renderer.hpp"
#include "app/render/text_stamp.hpp"

namespace {

const std::filesystem::path kRegular = ER_RENDER_TEST_FONT;
const std::filesystem::path kBold = ER_RENDER_TEST_FONT_BOLD;

constexpr int kW = 160;
constexpr int kH = 48;

render::SurfacePtr xrgb(int w = kW, int h = kH) {
    return render::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
}

// The colour channels of every pixel (the unused byte of XRGB is left out).
std::vector<std::uint32_t> colours(const SDL_Surface* s) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) out.push_back(row[x] & 0xFFFFFFU);
    }
    return out;
}

std::uint32_t pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                  y * s->pitch)[x];
}

void noise(SDL_Surface* s, std::mt19937& random) {
    for (int y = 0; y < s->h; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] = static_cast<std::uint32_t>(random());
    }
}

class TextStampTest : public ::testing::Test {
  protected:
    render::SurfacePtr line(const char* words, int px, SDL_Color ink, bool bold = false) {
        render::FontPtr font(TTF_OpenFont((bold ? kBold : kRegular).string().c_str(), px));
        EXPECT_TRUE(font);
        // Lines apart wrapped, as the text cache renders them.
        return render::SurfacePtr(std::strchr(words, '\n')
                                      ? TTF_RenderUTF8_Blended_Wrapped(font.get(), words, ink, 0)
                                      : TTF_RenderUTF8_Blended(font.get(), words, ink));
    }

    render::TtfLibrary ttf;
};

// Expanded again, the steps give the surface's alpha. They start inside the text, row by row,
// left to right and apart, so that no pixel is blended twice; what reaches past the text's
// edge is uncovered.
void expectStepsHoldTheAlpha(const SDL_Surface* text, const render::TextCoverage& c) {
    constexpr int kStep = render::TextCoverage::kStep;
    ASSERT_EQ(c.width, text->w);
    ASSERT_EQ(c.height, text->h);
    ASSERT_EQ(c.coverage.size(), c.steps.size() * kStep);
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(c.width * c.height), 0);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const render::TextCoverage::Step& s = c.steps[i];
        ASSERT_TRUE(s.y >= 0 && s.y < c.height && s.x >= 0 && s.x < c.width) << s.x << ", " << s.y;
        if (i > 0) {
            const render::TextCoverage::Step& last = c.steps[i - 1];
            ASSERT_TRUE(s.y > last.y || (s.y == last.y && s.x >= last.x + kStep))
                << s.x << ", " << s.y;
        }
        for (int dx = 0; dx < kStep; ++dx) {
            const std::uint8_t a = c.coverage[i * kStep + static_cast<std::size_t>(dx)];
            if (s.x + dx < c.width) {
                alpha[static_cast<std::size_t>(s.y * c.width + s.x + dx)] = a;
            } else {
                EXPECT_EQ(a, 0) << s.x + dx << ", " << s.y;
            }
        }
    }
    for (int y = 0; y < text->h; ++y) {
        for (int x = 0; x < text->w; ++x) {
            ASSERT_EQ(alpha[static_cast<std::size_t>(y * c.width + x)], pixel(text, x, y) >> 24)
                << x << ", " << y;
        }
    }
}

TEST_F(TextStampTest, CoverageKeepsEveryCoveredPixelOfOneColour) {
    const render::SurfacePtr text = line("Quill & wax, 1897", 22, {200, 40, 90, 255});
    ASSERT_TRUE(text);
    const render::TextCoverage c = render::coverageOf(text.get());
    EXPECT_EQ(c.rgb, 0xC8285AU);
    expectStepsHoldTheAlpha(text.get(), c);
    EXPECT_GT(std::count(c.coverage.begin(), c.coverage.end(), 255), 0);

    // Rows of one colour drawn by hand, their alpha given: covered pixels near the right edge
    // after a step, a text narrower than a step, wide gaps, a row covered whole.
    const std::vector<std::vector<std::uint8_t>> rows = {
        {0, 0, 0, 0, 9, 9, 9, 9, 0, 9},
        {0, 0, 0, 0, 9, 9, 0, 9, 9, 9},
        {0, 200, 0},
        {255, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    };
    for (const std::vector<std::uint8_t>& r : rows) {
        const int w = static_cast<int>(r.size());
        render::SurfacePtr drawn(
            SDL_CreateRGBSurfaceWithFormat(0, w, 2, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(drawn);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < w; ++x) {
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(drawn->pixels) +
                                                 y * drawn->pitch)[x] =
                    std::uint32_t{r[static_cast<std::size_t>(y == 0 ? x : w - 1 - x)]} << 24 |
                    0x123456U;
            }
        }
        SCOPED_TRACE(::testing::Message() << "a row of " << w);
        expectStepsHoldTheAlpha(drawn.get(), render::coverageOf(drawn.get()));
    }

    // Two colours cannot be kept as one colour's coverage.
    auto* first = static_cast<std::uint32_t*>(text->pixels);
    while ((*first >> 24) == 0) ++first;  // the first covered pixel (the pitch is 4 * w)
    *first ^= 0x00010000U;
    EXPECT_EQ(render::coverageOf(text.get()).width, 0);
}

// Every text at every alpha and clip, with each of the steps this machine runs: steps holding
// uncovered pixels, steps cut by the clip, a text narrower than a step.
TEST_F(TextStampTest, StampsAsSdlBlitsTheTextAtEveryAlphaAndClip) {
    const struct {
        const char* words;
        int px;
        SDL_Color ink;
        bool bold;
    } texts[] = {
        {"Mg & Qy: 42%", 26, {250, 210, 60, 255}, true},
        {"ill-lit; fill it\nwith lilies", 13, {30, 90, 200, 255}, false},
        {".", 7, {255, 255, 255, 255}, false},
    };
    const SDL_Rect whole{0, 0, kW, kH};
    const struct {
        std::uint8_t alpha;
        SDL_Point at;
        SDL_Rect clip;
    } cases[] = {
        {255, {7, 5}, whole},              // inside, opaque pixels copied
        {128, {7, 5}, whole},              // faded
        {1, {7, 5}, whole},                // all but gone
        {254, {3, 9}, {20, 12, 41, 17}},   // clipped on every side, at odd columns
        {255, {2, 4}, {33, 0, 5, kH}},     // a column narrower than a step
        {77, {2, 4}, {9, 15, 131, 3}},     // a band of rows, cut inside steps
        {255, {-13, -6}, whole},           // off the top left
        {200, {kW - 50, kH - 20}, whole},  // off the bottom right
        {255, {kW + 2, 0}, whole},         // wholly outside
        {90, {11, 3}, {0, 0, 0, 0}},       // an empty clip
    };
    std::vector<render::BlendSteps> steps = {render::BlendSteps::Plain};
    if (render::canRun(render::BlendSteps::Avx2)) steps.push_back(render::BlendSteps::Avx2);

    std::mt19937 random(11);
    render::SurfacePtr sdlSide = xrgb();
    render::SurfacePtr ours = xrgb();
    render::SurfacePtr before = xrgb();
    std::size_t uncoveredInSteps = 0;
    for (const auto& t : texts) {
        const render::SurfacePtr text = line(t.words, t.px, t.ink, t.bold);
        ASSERT_TRUE(text);
        SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
        const render::TextCoverage coverage = render::coverageOf(text.get());
        ASSERT_GT(coverage.width, 0);
        uncoveredInSteps += static_cast<std::size_t>(
            std::count(coverage.coverage.begin(), coverage.coverage.end(), 0));
        for (const render::BlendSteps step : steps) {
            for (const auto& c : cases) {
                const auto where = ::testing::Message() << t.words << ", case " << (&c - cases)
                                                        << ", steps " << static_cast<int>(step);
                noise(sdlSide.get(), random);
                SDL_BlitSurface(sdlSide.get(), nullptr, ours.get(), nullptr);
                SDL_BlitSurface(sdlSide.get(), nullptr, before.get(), nullptr);
                SDL_SetSurfaceAlphaMod(text.get(), c.alpha);
                SDL_SetClipRect(sdlSide.get(), &c.clip);
                SDL_Rect to{c.at.x, c.at.y, text->w, text->h};
                SDL_BlitSurface(text.get(), nullptr, sdlSide.get(), &to);
                SDL_SetClipRect(sdlSide.get(), nullptr);
                render::stampText(ours.get(), coverage, c.at, c.clip, c.alpha, step);
                EXPECT_EQ(colours(ours.get()), colours(sdlSide.get())) << where;
                // Pixels the text does not cover keep all four bytes.
                for (int y = 0; y < kH; ++y) {
                    for (int x = 0; x < kW; ++x) {
                        const int tx = x - c.at.x, ty = y - c.at.y;
                        const bool inText = tx >= 0 && ty >= 0 && tx < text->w && ty < text->h;
                        if (inText && pixel(text.get(), tx, ty) >> 24 != 0) continue;
                        ASSERT_EQ(pixel(ours.get(), x, y), pixel(before.get(), x, y))
                            << where << " at " << x << ", " << y;
                    }
                }
            }
        }
    }
    EXPECT_GT(uncoveredInSteps, 0U);
}

// The renderer stamps upright text on a software renderer's own surface, and leaves it to SDL
// where it draws into a texture; both give the same picture, within the renderer's clip and
// viewport.
TEST_F(TextStampTest, RendererStampsWhatSdlDrawsInATexture) {
    constexpr int kOutW = 320, kOutH = 120;
    rt::Shape words;
    words.kind = rt::ShapeKind::Text;
    words.x = 10, words.y = 10, words.w = 300, words.h = 30;
    words.textSize = 20;
    words.text = "The lantern hangs by the door";
    words.fill = rt::Color{30, 200, 120, 255};
    rt::Shape title = words;
    title.bold = true;
    title.textSize = 28;
    title.align = rt::TextAlign::Center;
    title.text = "SEVEN";
    const rt::DrawList list = {
        {&words, nullptr, rt::Matrix{}, 1, false},
        {&title, nullptr, rt::Matrix::compose(0, 30, 1, 1, 0), 0.6, false},
        {&words, nullptr, rt::Matrix::compose(-40, 70, 1, 1, 0), 1, false},  // off the left
    };
    const SDL_Rect viewport{12, 6, 300, 110};
    const SDL_Rect clip{0, 20, 250, 80};

    render::SurfacePtr stamped = xrgb(kOutW, kOutH);
    render::SurfacePtr copied = xrgb(kOutW, kOutH);
    std::mt19937 random(5);
    noise(stamped.get(), random);
    SDL_BlitSurface(stamped.get(), nullptr, copied.get(), nullptr);

    {
        render::RendererPtr r(SDL_CreateSoftwareRenderer(stamped.get()));
        render::SdlRenderer drawer(r.get(), kRegular, kBold, {}, stamped.get());
        SDL_RenderSetViewport(r.get(), &viewport);
        SDL_RenderSetClipRect(r.get(), &clip);
        const render::SdlRenderer::Geometry& g = drawer.build(list, 1, 1);
        ASSERT_EQ(g.blendInto, stamped.get());
        ASSERT_EQ(g.stamps.size(), list.size());
        render::SdlRenderer::submit(r.get(), g);
        SDL_RenderFlush(r.get());
    }
    {
        render::RendererPtr r(SDL_CreateSoftwareRenderer(copied.get()));
        render::TexturePtr target(SDL_CreateTexture(r.get(), SDL_PIXELFORMAT_RGB888,
                                                    SDL_TEXTUREACCESS_TARGET, kOutW, kOutH));
        ASSERT_TRUE(target);
        render::SdlRenderer drawer(r.get(), kRegular, kBold, {}, copied.get());
        SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(r.get(), target.get());
        SDL_UpdateTexture(target.get(), nullptr, copied->pixels, copied->pitch);
        SDL_RenderSetViewport(r.get(), &viewport);
        SDL_RenderSetClipRect(r.get(), &clip);
        const render::SdlRenderer::Geometry& g = drawer.build(list, 1, 1);
        ASSERT_EQ(g.blendInto, nullptr);
        render::SdlRenderer::submit(r.get(), g);
        SDL_RenderFlush(r.get());
        SDL_RenderSetViewport(r.get(), nullptr);
        SDL_RenderReadPixels(r.get(), nullptr, SDL_PIXELFORMAT_RGB888, copied->pixels,
                             copied->pitch);
    }
    const std::vector<std::uint32_t> a = colours(stamped.get()), b = colours(copied.get());
    EXPECT_EQ(a, b);
    // Something was drawn, and nothing outside the clip.
    render::SurfacePtr before = xrgb(kOutW, kOutH);
    std::mt19937 again(5);
    noise(before.get(), again);
    const std::vector<std::uint32_t> start = colours(before.get());
    int changed = 0;
    for (int y = 0; y < kOutH; ++y) {
        for (int x = 0; x < kOutW; ++x) {
            const auto i = static_cast<std::size_t>(y * kOutW + x);
            if (a[i] == start[i]) continue;
            ++changed;
            const bool inClip = x >= viewport.x + clip.x && x < viewport.x + clip.x + clip.w &&
                                y >= viewport.y + clip.y && y < viewport.y + clip.y + clip.h;
            EXPECT_TRUE(inClip) << x << ", " << y;
        }
    }
    EXPECT_GT(changed, 500);
}

}  // namespace
