// Rectangles kept from frame to frame cover exactly the pixels that the same triangles
// rasterised afresh cover, however the shape moves, the clip changes or the entries age.
#include "app/render/kept_spans.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kW = 96;
constexpr int kH = 64;

// How many times each pixel of the canvas is covered; pixels off the canvas count at its edge,
// so that nothing drawn outside goes unseen.
std::vector<int> coverage(const std::vector<SDL_FRect>& rects) {
    std::vector<int> c(kW * kH, 0);
    for (const SDL_FRect& r : rects) {
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                ++c[std::clamp(y, 0, kH - 1) * kW + std::clamp(x, 0, kW - 1)];
            }
        }
    }
    return c;
}

struct Shape {
    const char* what;
    std::vector<SDL_Point> corners;
    std::vector<int> indices;  // empty: convex
};

// Triangles that overlap and share edges, a convex polygon drawn as a strip, and a sliver.
const std::vector<Shape> kShapes = {
    {"two overlapping triangles",
     {{2, 2}, {40, 6}, {10, 40}, {20, 3}, {60, 30}, {5, 20}},
     {0, 1, 2, 3, 4, 5}},
    {"a quadrilateral in two halves", {{3, 4}, {50, 9}, {57, 41}, {8, 33}}, {0, 1, 2, 0, 2, 3}},
    {"a convex hexagon", {{20, 0}, {40, 5}, {45, 25}, {30, 40}, {10, 35}, {5, 12}}, {}},
    {"a sliver", {{3, 40}, {60, 2}, {61, 3}}, {0, 1, 2}},
};

std::vector<SDL_Point> moved(const std::vector<SDL_Point>& corners, SDL_Point by) {
    std::vector<SDL_Point> out = corners;
    for (SDL_Point& p : out) p = {p.x + by.x, p.y + by.y};
    return out;
}

std::vector<SDL_FRect> fresh(const Shape& s, const std::vector<SDL_Point>& corners,
                             const SDL_Rect& clip) {
    render::KeptSpans spans;
    std::vector<SDL_FRect> out;
    spans.fill(0, corners, {s.indices, s.indices.empty()}, clip, out);
    return out;
}

TEST(KeptSpans, CoverWhatFreshSpansCoverAcrossMovesAndClips) {
    // Whole-pixel moves (partly off the canvas too), a corner moved on its own, and clips from
    // the whole canvas to slivers.
    const std::vector<SDL_Point> moves = {{0, 0}, {0, 0}, {7, -3}, {-20, 30}, {0, 0}, {35, 1}};
    const std::vector<SDL_Rect> clips = {
        {0, 0, kW, kH}, {10, 8, 30, 21}, {0, 30, kW, 1}, {44, 0, 3, kH}, {-5, -5, 200, 200}};
    for (const Shape& s : kShapes) {
        render::KeptSpans kept;
        int frame = 0;
        for (int round = 0; round < 3; ++round) {
            for (const SDL_Point& by : moves) {
                std::vector<SDL_Point> corners = moved(s.corners, by);
                if (round == 2 && frame % 4 == 3) corners.back().x += 1;
                for (const SDL_Rect& clip : clips) {
                    std::vector<SDL_FRect> out;
                    kept.fill(7, corners, {s.indices, s.indices.empty()}, clip, out);
                    ASSERT_EQ(coverage(out), coverage(fresh(s, corners, clip)))
                        << s.what << ", frame " << frame << ", clip " << clip.x << ", " << clip.y
                        << ", " << clip.w << " x " << clip.h;
                }
                kept.endFrame();
                ++frame;
            }
        }
    }
}

TEST(KeptSpans, ShapesUnderNamesOfTheirOwnNeverMix) {
    // Two shapes at once, and one of them in two places in the same frame.
    render::KeptSpans kept;
    const SDL_Rect clip{0, 0, kW, kH};
    for (int frame = 0; frame < 4; ++frame) {
        for (std::uint64_t id : {1, 2}) {
            const Shape& s = kShapes[id];
            for (const SDL_Point& by : {SDL_Point{0, 0}, SDL_Point{frame, 2 * frame}}) {
                const std::vector<SDL_Point> corners = moved(s.corners, by);
                std::vector<SDL_FRect> out;
                kept.fill(id, corners, {s.indices, s.indices.empty()}, clip, out);
                ASSERT_EQ(coverage(out), coverage(fresh(s, corners, clip)))
                    << s.what << ", frame " << frame;
            }
        }
        kept.endFrame();
    }
}

TEST(KeptSpans, ForgetsWhatIsNoLongerDrawn) {
    render::KeptSpans kept;
    std::vector<SDL_FRect> out;
    for (std::uint64_t id = 1; id <= 3; ++id) {
        const Shape& s = kShapes[id];
        kept.fill(id, s.corners, {s.indices, s.indices.empty()}, {0, 0, kW, kH}, out);
    }
    EXPECT_EQ(kept.size(), 3u);
    const Shape& still = kShapes[0];
    for (int frame = 0; frame < 1000; ++frame) {
        kept.fill(9, still.corners, {still.indices, false}, {0, 0, kW, kH}, out);
        kept.endFrame();
    }
    EXPECT_EQ(kept.size(), 1u);  // only what is still drawn
    // Shapes too large to keep whole are drawn all the same, and not kept.
    const Shape huge{"huge", {{-9000, -9000}, {9000, -9000}, {0, 9000}}, {0, 1, 2}};
    for (int time = 0; time < 3; ++time) {
        out.clear();
        kept.fill(10, huge.corners, {huge.indices, false}, {0, 0, kW, kH}, out);
        ASSERT_EQ(coverage(out), coverage(fresh(huge, huge.corners, {0, 0, kW, kH})));
    }
    EXPECT_EQ(kept.size(), 1u);
}

TEST(KeptSpans, AShapeOnTheMoveCrowdsOutNothingStill) {
    render::KeptSpans kept;
    std::vector<SDL_FRect> out;
    const Shape& still = kShapes[2];
    for (int time = 0; time < 2; ++time) {  // kept whole the second time
        kept.fill(1, still.corners, {still.indices, true}, {0, 0, kW, kH}, out);
    }
    // A polygon of many corners stretched anew every time, more than may be kept at once.
    std::vector<SDL_Point> stretched(1000);
    for (int time = 0; time < 200; ++time) {
        for (std::size_t i = 0; i < stretched.size(); ++i) {
            const double turn = 6.283185307 * static_cast<double>(i) / stretched.size();
            stretched[i] = {static_cast<int>(40 + (20 + time) * std::cos(turn)),
                            static_cast<int>(30 + 20 * std::sin(turn))};
        }
        kept.fill(2, stretched, {{}, true}, {0, 0, 8, 8}, out);
    }
    EXPECT_EQ(kept.size(), 201u);
    kept.endFrame();
    EXPECT_EQ(kept.size(), 1u);
    out.clear();
    kept.fill(1, still.corners, {still.indices, true}, {0, 0, kW, kH}, out);
    EXPECT_EQ(coverage(out), coverage(fresh(still, still.corners, {0, 0, kW, kH})));
}

}  // namespace
