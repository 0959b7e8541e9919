// blendRect gives the very pixels SDL's software renderer gives blending a filled rectangle.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "app/render/pixel_blend.hpp"
#include "app/render/sdl_handles.hpp"

namespace {

constexpr int kW = 37;  // odd: rows end in a lone pixel
constexpr int kH = 9;

render::SurfacePtr xrgb() {
    return render::SurfacePtr(
        SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888));
}

std::vector<std::uint32_t> pixelsOf(const SDL_Surface* s) {
    std::vector<std::uint32_t> out(kW * kH);
    for (int y = 0; y < kH; ++y) {
        std::memcpy(out.data() + y * kW, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                    kW * 4);
    }
    return out;
}

void fill(SDL_Surface* s, const std::vector<std::uint32_t>& pixels) {
    for (int y = 0; y < kH; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, pixels.data() + y * kW,
                    kW * 4);
    }
}

// SDL's software renderer and ours side by side on the same random pixels.
class PixelBlendTest : public ::testing::Test {
  protected:
    // Fills the rectangle in `c` both ways (SDL blending unless `c` is opaque, as the renderer
    // draws), from the same random start; false, with a note,
    // where the pixels differ.
    ::testing::AssertionResult sameAsSdl(const SDL_Rect& r, SDL_Color c,
                                         const std::function<void(SDL_Surface*)>& ours) {
        for (std::uint32_t& p : start_) p = random_() & 0xFFFFFF;
        fill(sdl_.get(), start_);
        fill(ours_.get(), start_);
        SDL_SetRenderDrawBlendMode(renderer_.get(),
                                   c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_.get(), &r);
        SDL_RenderFlush(renderer_.get());
        ours(ours_.get());
        if (pixelsOf(ours_.get()) == pixelsOf(sdl_.get())) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "alpha " << int{c.a} << ", rectangle " << r.x
                                             << ", " << r.y << ", " << r.w << " x " << r.h;
    }
    SDL_Color randomColor(int alpha) {
        return {static_cast<std::uint8_t>(random_()), static_cast<std::uint8_t>(random_()),
                static_cast<std::uint8_t>(random_()), static_cast<std::uint8_t>(alpha)};
    }

    // Rectangles inside, of widths that leave each count of lone pixels at a row's end, and
    // reaching off the surface.
    static constexpr SDL_Rect kRects[] = {{0, 0, kW, kH},   {3, 2, 1, 4},  {5, 1, 30, 7},
                                          {-4, -3, 20, 30}, {2, 0, 11, 9}, {9, 3, 26, 2},
                                          {1, 1, 35, 8},    {30, 4, 9, 3}};

  private:
    render::SurfacePtr sdl_ = xrgb();
    render::SurfacePtr ours_ = xrgb();
    render::RendererPtr renderer_{SDL_CreateSoftwareRenderer(sdl_.get())};
    std::mt19937 random_{7};
    std::vector<std::uint32_t> start_ = std::vector<std::uint32_t>(kW * kH);
};

TEST_F(PixelBlendTest, BlendsEveryAlphaAsSdlDoesEitherWayOfStepping) {
    for (const render::BlendSteps steps : {render::BlendSteps::Plain, render::BlendSteps::Avx2}) {
        if (!render::canRun(steps)) continue;  // the plain steps run everywhere
        for (int a = 0; a < 256; ++a) {
            for (const SDL_Rect& r : kRects) {
                const SDL_Color c = randomColor(a);
                ASSERT_TRUE(sameAsSdl(r, c, [&](SDL_Surface* s) {
                    render::blendRect(s, r, c, steps);
                })) << (steps == render::BlendSteps::Avx2 ? "AVX2" : "plain");
            }
        }
    }
    // The quickest steps, as the renderer takes them.
    const SDL_Color c = randomColor(77);
    EXPECT_TRUE(
        sameAsSdl(kRects[2], c, [&](SDL_Surface* s) { render::blendRect(s, kRects[2], c); }));
}

TEST_F(PixelBlendTest, FillsOpaqueColourAsSdlDoesEitherWayOfStepping) {
    for (const render::BlendSteps steps : {render::BlendSteps::Plain, render::BlendSteps::Avx2}) {
        if (!render::canRun(steps)) continue;
        for (const SDL_Rect& r : kRects) {
            const SDL_Color c = randomColor(255);
            EXPECT_TRUE(sameAsSdl(r, c, [&](SDL_Surface* s) { render::fillRect(s, r, c, steps); }))
                << (steps == render::BlendSteps::Avx2 ? "AVX2" : "plain");
        }
    }
    const SDL_Color c = randomColor(255);
    EXPECT_TRUE(
        sameAsSdl(kRects[2], c, [&](SDL_Surface* s) { render::fillRect(s, kRects[2], c); }));
}

TEST_F(PixelBlendTest, BlendsOnlyIntoXrgbSurfaces) {
    EXPECT_TRUE(render::canBlendInto(xrgb().get()));
    const render::SurfacePtr argb(
        SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(render::canBlendInto(argb.get()));
    EXPECT_FALSE(render::canBlendInto(nullptr));
}

}  // namespace
