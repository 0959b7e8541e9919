// SpanFill covers the pixels SDL's software renderer covers, each once, and only inside its clip.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/render/sdl_handles.hpp"
#include "app/render/span_fill.hpp"

namespace {

// Both sides of each comparison are counted on this one small canvas. SpanFill's rectangles go
// through the free cover(), SDL's pixels are read back by SdlTriangles::cover(), and the two
// results compare as whole vectors, row after row, with pixel (x, y) at y * kW + x.
constexpr int kW = 64;
constexpr int kH = 48;

using Triangle = std::array<SDL_Point, 3>;

// How many times each pixel of the canvas is covered.
using Coverage = std::vector<int>;

// Counts rather than marks, so a pixel lying in two rectangles gives 2 and can't equal the 0 or 1
// read back from SDL. Right and bottom edges are exclusive: x = 4 with w = 26 covers columns 4 to
// 29. What falls off the canvas is dropped, which keeps the index in range.
Coverage cover(const std::vector<SDL_FRect>& rects) {
    Coverage c(kW * kH, 0);
    for (const SDL_FRect& r : rects) {
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                if (x >= 0 && x < kW && y >= 0 && y < kH) ++c[y * kW + x];
            }
        }
    }
    return c;
}

// All the triangles go in between one begin() and one finish(), so they count as a single shape.
// Tests that need triangles treated as separate shapes must call this once for each.
Coverage spans(const std::vector<Triangle>& shape, SDL_Rect clip = {0, 0, kW, kH}) {
    render::SpanFill fill;
    fill.begin(clip);
    for (const Triangle& t : shape) fill.add(t[0], t[1], t[2]);
    std::vector<SDL_FRect> rects;
    fill.finish(rects);
    return cover(rects);
}

std::string describe(const Triangle& t) {
    std::string s;
    for (const SDL_Point& p : t) s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    return s;
}

// SDL's own software renderer, one triangle at a time, in white on black.
class SdlTriangles {
  public:
    SdlTriangles()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {}

    // Every call clears the canvas to black first, so the result holds this triangle alone and one
    // instance can serve a whole loop.
    Coverage cover(const Triangle& t, const SDL_Rect* clip = nullptr) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        SDL_RenderSetClipRect(renderer_.get(), clip);
        SDL_Vertex v[3];
        for (int i = 0; i < 3; ++i) {
            v[i] = {{static_cast<float>(t[i].x), static_cast<float>(t[i].y)},
                    {255, 255, 255, 255},
                    {0, 0}};
        }
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_.get(), nullptr, v, 3, nullptr, 0);
        // SDL may queue draw commands, so the flush has to come before the surface's pixels are
        // read directly.
        SDL_RenderFlush(renderer_.get());
        Coverage c(kW * kH, 0);
        for (int y = 0; y < kH; ++y) {
            // Rows are stepped by pitch, in bytes, since a surface's rows may be longer than kW *
            // 4.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            // The alpha byte is masked off because the black background is opaque: 0xFF000000
            // would otherwise count as covered.
            for (int x = 0; x < kW; ++x) c[y * kW + x] = (row[x] & 0xFFFFFF) != 0 ? 1 : 0;
        }
        return c;
    }

  private:
    // The renderer draws into this surface, so the surface is declared first: it is made before
    // the renderer and destroyed after it.
    render::SurfacePtr surface_;
    render::RendererPtr renderer_;
};

// Edges through pixel centres, edges along rows and columns, both windings, slivers, corners
// off the canvas, and triangles with no area.
const std::vector<Triangle> kEdgeCases = {
    {{{0, 0}, {10, 10}, {0, 10}}},     {{{0, 0}, {0, 10}, {10, 10}}},
    {{{5, 5}, {25, 5}, {15, 20}}},     {{{5, 5}, {15, 20}, {25, 5}}},
    {{{3, 40}, {60, 2}, {61, 3}}},     {{{1, 1}, {2, 30}, {3, 1}}},
    {{{-20, -5}, {80, 10}, {30, 70}}}, {{{10, 10}, {20, 20}, {30, 30}}},
    {{{10, 10}, {10, 10}, {30, 12}}},  {{{0, 47}, {63, 47}, {63, 0}}},
};

TEST(SpanFillTest, CoversWhatSdlsSoftwareRendererCovers) {
    std::vector<Triangle> triangles = kEdgeCases;
    // A fixed seed makes a failing triangle come back on the next run. Corners reach 12 pixels
    // past each side of the canvas, so many triangles are cut by its edges.
    std::mt19937 random(20);
    std::uniform_int_distribution<int> x(-12, kW + 12);
    std::uniform_int_distribution<int> y(-12, kH + 12);
    for (int i = 0; i < 300; ++i) {
        // Braced initialisers are evaluated left to right, which keeps the draws from the
        // generator in a fixed order.
        triangles.push_back(
            {{{x(random), y(random)}, {x(random), y(random)}, {x(random), y(random)}}});
    }
    SdlTriangles sdl;
    for (const Triangle& t : triangles) {
        EXPECT_EQ(spans({t}), sdl.cover(t)) << describe(t);
    }
}

// The clip takes in columns 13 to 42 and rows 7 to 27. Pixels outside it are also checked for zero
// directly, without relying on SDL's answer.
TEST(SpanFillTest, KeepsOnlyWhatLiesInsideTheClip) {
    const SDL_Rect clip{13, 7, 30, 21};
    SdlTriangles sdl;
    for (const Triangle& t : kEdgeCases) {
        const Coverage got = spans({t}, clip);
        EXPECT_EQ(got, sdl.cover(t, &clip)) << describe(t);
        for (int py = 0; py < kH; ++py) {
            for (int px = 0; px < kW; ++px) {
                const bool inside =
                    px >= clip.x && px < clip.x + clip.w && py >= clip.y && py < clip.y + clip.h;
                if (!inside) {
                    ASSERT_EQ(got[py * kW + px], 0) << describe(t);
                }
            }
        }
    }
}

TEST(SpanFillTest, TrianglesSharingAnEdgeLeaveNoCrackAndNoOverlap) {
    // A quadrilateral cut along either diagonal, each half a shape of its own: every pixel of
    // the whole is covered by exactly one half, as SDL covers the whole drawn at once.
    const SDL_Point a{3, 4}, b{50, 9}, c{57, 41}, d{8, 33};
    // The first two cuts use the diagonals a-c and b-d; the third is the first again with both
    // windings reversed.
    const std::vector<std::array<Triangle, 2>> cuts = {
        {{{{a, b, c}}, {{a, c, d}}}}, {{{{a, b, d}}, {{b, c, d}}}}, {{{{c, b, a}}, {{d, c, a}}}}};
    // The halves are filled by separate calls, since within one shape an overlap would be merged
    // and go unseen. On the shared edge a sum of 2 is an overlap, and a sum of 0 where the whole
    // has 1 is a crack.
    for (const auto& cut : cuts) {
        const Coverage first = spans({cut[0]});
        const Coverage second = spans({cut[1]});
        const Coverage whole = spans({cut[0], cut[1]});
        for (std::size_t i = 0; i < whole.size(); ++i) {
            ASSERT_LE(first[i] + second[i], 1) << "pixel " << i << " covered twice";
            ASSERT_EQ(first[i] + second[i], whole[i]) << "pixel " << i;
        }
    }
}

// Pixel (20, 15), for one, lies inside both triangles: adding up the separate fills would give 2
// there, while the joint fill must give 1.
TEST(SpanFillTest, OverlappingTrianglesOfAShapeCoverEachPixelOnce) {
    const Triangle one{{{2, 2}, {40, 6}, {10, 40}}};
    const Triangle two{{{20, 3}, {60, 30}, {5, 20}}};
    const Coverage a = spans({one});
    const Coverage b = spans({two});
    const Coverage both = spans({one, two});
    for (std::size_t i = 0; i < both.size(); ++i) {
        ASSERT_EQ(both[i], (a[i] || b[i]) ? 1 : 0) << "pixel " << i;
    }
}

// The two halves of the box must merge across their diagonal and down all the rows. The far corner
// (30, 20) is exclusive, hence a width of 30 - 4 = 26 and a height of 20 - 5 = 15.
TEST(SpanFillTest, AnUprightBoxIsOneRectangle) {
    render::SpanFill fill;
    fill.begin({0, 0, kW, kH});
    fill.add({4, 5}, {30, 5}, {30, 20});
    fill.add({4, 5}, {30, 20}, {4, 20});
    std::vector<SDL_FRect> rects;
    fill.finish(rects);
    ASSERT_EQ(rects.size(), 1U);
    EXPECT_EQ(rects[0].x, 4);
    EXPECT_EQ(rects[0].y, 5);
    EXPECT_EQ(rects[0].w, 26);
    EXPECT_EQ(rects[0].h, 15);

    // The next shape starts from nothing.
    fill.begin({0, 0, kW, kH});
    // Emptied here so that the last check sees only what the second finish() puts in, not the box
    // from before.
    rects.clear();
    fill.finish(rects);
    EXPECT_TRUE(rects.empty());
}

}  // namespace
