// The mouse wheel over the inventory bar scrolls it a row a notch; elsewhere, or while a finger
// is down, it does nothing.
#include "game/shell/ads.hpp"
#include "game_in_play.hpp"

namespace {

struct BarWheelTest : GameInPlay {
    BarWheelTest() : GameInPlay("escape-room-bar-wheel-test") {}
    void SetUp() override {
        enterPlay(100);
        root().array = {1, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16};  // five rows more than shown
        root().layOutBar();
    }
    game::Ads& root() { return game->root(); }
    int first() { return root().barView().firstRow(); }
};

constexpr rt::Point kOverBar{746, 250};

TEST_F(BarWheelTest, EachNotchTowardsThePlayerShowsARowFurtherDownUpToTheLast) {
    stage().wheel(kOverBar, -1);
    EXPECT_EQ(first(), 1);
    EXPECT_DOUBLE_EQ(root().findPath("pannals.content")->y(), -54);
    stage().wheel(kOverBar, -3);
    EXPECT_EQ(first(), 4);
    stage().wheel(kOverBar, -3);
    EXPECT_EQ(first(), 5);
    stage().wheel(kOverBar, 2);
    EXPECT_EQ(first(), 3);
    stage().wheel(kOverBar, 10);
    EXPECT_EQ(first(), 0);
}

TEST_F(BarWheelTest, OffTheBarOrWithAFingerDownTheWheelDoesNothing) {
    stage().wheel({300, 250}, -1);
    stage().wheel({690, 250}, -1);
    EXPECT_EQ(first(), 0);
    stage().press({300, 300});
    stage().wheel(kOverBar, -1);
    EXPECT_EQ(first(), 0);
    stage().release({300, 300});
    stage().wheel({799, 2}, -1);  // the bar's corner, above its arrow
    EXPECT_EQ(first(), 1);
}

}  // namespace
