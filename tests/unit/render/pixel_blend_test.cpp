// blendRect gives the very pixels SDL's software renderer gives blending a filled rectangle.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

TEST(PixelBlendTest, BlendsEveryAlphaAsSdlDoes) {
    render::SurfacePtr sdlSide = xrgb();
    render::SurfacePtr ours = xrgb();
    render::RendererPtr renderer(SDL_CreateSoftwareRenderer(sdlSide.get()));
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    std::mt19937 random(7);
    std::vector<std::uint32_t> start(kW * kH);
    // Rectangles inside, of odd and even widths, and reaching off the surface.
    const SDL_Rect rects[] = {{0, 0, kW, kH}, {3, 2, 1, 4}, {5, 1, 30, 7}, {-4, -3, 20, 30}};
    for (int a = 0; a < 256; ++a) {
        for (std::uint32_t& p : start) p = random() & 0xFFFFFF;
        const SDL_Color c{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                          static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(a)};
        const SDL_Rect& r = rects[a % 4];
        fill(sdlSide.get(), start);
        fill(ours.get(), start);
        SDL_SetRenderDrawColor(renderer.get(), c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer.get(), &r);
        SDL_RenderFlush(renderer.get());
        render::blendRect(ours.get(), r, c);
        ASSERT_EQ(pixelsOf(ours.get()), pixelsOf(sdlSide.get())) << "alpha " << a;
    }
}

TEST(PixelBlendTest, BlendsOnlyIntoXrgbSurfaces) {
    EXPECT_TRUE(render::canBlendInto(xrgb().get()));
    const render::SurfacePtr argb(
        SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(render::canBlendInto(argb.get()));
    EXPECT_FALSE(render::canBlendInto(nullptr));
}

}  // namespace
