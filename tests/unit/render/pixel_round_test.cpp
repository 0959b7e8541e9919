// The inlined rounding and clipping give what std::round and SDL_IntersectRect give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "app/render/pixel_round.hpp"

namespace {

::testing::AssertionResult roundsAsStd(double v) {
    const double got = render::roundHalfAway(v), want = std::round(v);
    // NaN equals nothing, itself included, and one NaN may differ from another in its bits, so it
    // is only tested for being NaN. Other values are compared bit for bit, since == would take
    // -0.0 for 0.0.
    if (std::isnan(want) ? std::isnan(got)
                         : std::memcmp(&got, &want, sizeof got) == 0) {  // the sign of zero too
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << v << " rounds to " << got << ", not " << want;
}

TEST(PixelRound, RoundsAsStdRoundEverywhere) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // 0.49999999999999994 is the largest double below 0.5: adding 0.5 to it gives 1.0, so floor(v
    // + 0.5) would round it wrongly. From 4503599627370496, 2 to the 52nd, doubles have no
    // fraction left, and 1e300 fits no built-in integer type.
    const double cases[] = {0.0,
                            -0.0,
                            0.3,
                            -0.3,
                            0.5,
                            -0.5,
                            1.5,
                            -1.5,
                            2.5,
                            -2.5,
                            0.49999999999999994,
                            -0.49999999999999994,
                            1e15 + 0.5,
                            -1e15 - 0.5,
                            4503599627370495.5,
                            4503599627370496.0,
                            -4503599627370497.0,
                            1e300,
                            -1e300,
                            kInf,
                            -kInf,
                            std::numeric_limits<double>::quiet_NaN(),
                            799.5,
                            -3.4999999};
    for (double v : cases) EXPECT_TRUE(roundsAsStd(v));
    // Pixel coordinates as frames make them: every quarter and many fractions between.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-5000, 5000);
    // Quarters from -2000 to 2000 are exact in binary, so true ties such as 2.5 come up in both
    // signs; random values hardly ever hit one.
    for (int i = -8000; i <= 8000; ++i) ASSERT_TRUE(roundsAsStd(i / 4.0));
    for (int i = 0; i < 100000; ++i) ASSERT_TRUE(roundsAsStd(coordinate(random)));
}

TEST(PixelRound, ClipsAsSdlIntersects) {
    // The clip holds x 10 to 109 and y 20 to 69. The cases at x 110 and y 70 only touch it, {9,
    // 19, 1, 1} ends just before it, and {9, 19, 2, 2} shares the one pixel (10, 20).
    const SDL_Rect clip{10, 20, 100, 50};
    const SDL_Rect cases[] = {{0, 0, 5, 5},      {0, 0, 500, 500}, {20, 30, 10, 10},
                              {105, 65, 20, 20}, {110, 20, 5, 5},  {10, 70, 5, 5},
                              {9, 19, 1, 1},     {9, 19, 2, 2},    {50, 40, 0, 10},
                              {50, 40, 10, -3},  {-50, 25, 70, 1}, {10, 20, 100, 50}};
    for (const SDL_Rect& c : cases) {
        SDL_Rect sdl{};
        const bool meets = SDL_IntersectRect(&c, &clip, &sdl) == SDL_TRUE;
        SDL_Rect ours = c;
        ASSERT_EQ(render::clipRect(ours, clip), meets)
            << c.x << "," << c.y << " " << c.w << "x" << c.h;
        // Where they do not meet, only the two answers are compared, not the rectangles left
        // behind.
        if (meets) {
            EXPECT_TRUE(SDL_RectEquals(&ours, &sdl)) << c.x << "," << c.y;
        }
    }
    SDL_Rect empty{10, 20, 5, 5};
    EXPECT_FALSE(render::clipRect(empty, SDL_Rect{10, 20, 0, 50}));  // an empty clip meets nothing
}

}  // namespace
