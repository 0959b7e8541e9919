// Text is rendered at its exact size while it rests, and from a short ladder of sizes while an
// animation scales it frame after frame.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/render/text_sizes.hpp"

namespace {

using render::TextSizes;

const TextSizes::Text kTitle{"ESCAPE", true, 1, 0xF2B632};

TEST(TextSizesTest, TheLadderRisesAQuarterOctaveAStep) {
    for (double px = 2; px < 600; px *= 1.013) {
        const int rung = TextSizes::rungAtOrAbove(px);
        if (px >= TextSizes::kMaxPx) {
            EXPECT_EQ(rung, TextSizes::kMaxPx);
            continue;
        }
        EXPECT_GE(rung, px);
        EXPECT_GE(rung, TextSizes::exact(px));  // never drawn larger than rendered
        EXPECT_LE(rung, std::ceil(px * std::exp2(0.25)) + 1e-9) << px;
    }
    // The splash title's whole fall from 158 to 66 pixels takes six sizes.
    std::set<int> rungs;
    for (double px = 66; px <= 158.4; px += 0.1) rungs.insert(TextSizes::rungAtOrAbove(px));
    EXPECT_LE(rungs.size(), 6U);
}

TEST(TextSizesTest, ExactWhileResting_FromTheLadderWhileScaling) {
    TextSizes sizes;
    EXPECT_EQ(sizes.renderPx(kTitle, 100.4, false), 100);  // before any frame: always exact
    sizes.beginFrame();
    EXPECT_EQ(sizes.renderPx(kTitle, 150.2, false), 150);  // comes on screen: exact
    sizes.beginFrame();
    const int rung = sizes.renderPx(kTitle, 140.7, false);  // shrinking
    EXPECT_EQ(rung, TextSizes::rungAtOrAbove(140.7));
    EXPECT_NE(rung, 141);
    EXPECT_EQ(sizes.renderPx(kTitle, 140.7, false), rung);  // the same all through the frame
    sizes.beginFrame();
    EXPECT_EQ(sizes.renderPx(kTitle, 131, false), TextSizes::rungAtOrAbove(131));
    // At its own scale, or hardly moving (easing to rest): exact.
    sizes.beginFrame();
    EXPECT_EQ(sizes.renderPx(kTitle, 120.3, true), 120);
    sizes.beginFrame();
    EXPECT_EQ(sizes.renderPx(kTitle, 120.3 - TextSizes::kSteadyPx, false), 120);
    // Another colour of the same words is another text: it only now comes on screen.
    TextSizes::Text shadow = kTitle;
    shadow.rgb = 0x4A2C10;
    EXPECT_EQ(sizes.renderPx(shadow, 99.6, false), 100);
    // Resting: exact, frame after frame.
    for (int frame = 0; frame < 3; ++frame) {
        sizes.beginFrame();
        EXPECT_EQ(sizes.renderPx(kTitle, 120.2, false), 120);
    }
    // Not asked for a frame (nothing repainted it), then at another size: exact.
    sizes.beginFrame();
    sizes.beginFrame();
    EXPECT_EQ(sizes.renderPx(kTitle, 90.2, false), 90);
}

TEST(TextSizesTest, TheSameWordsAtTwoSizesAtOnceRestAtBoth) {
    TextSizes sizes;
    for (int frame = 0; frame < 3; ++frame) {
        sizes.beginFrame();
        EXPECT_EQ(sizes.renderPx(kTitle, 24, false), 24);
        EXPECT_EQ(sizes.renderPx(kTitle, 40, false), 40);
    }
}

TEST(TextSizesTest, TextsLongGoneAreForgotten) {
    TextSizes sizes;
    sizes.beginFrame();
    for (int i = 0; i < 500; ++i) {
        sizes.renderPx({std::to_string(i), false, 0, 0}, 20, false);
        sizes.beginFrame();
    }
    EXPECT_LT(sizes.texts(), 200U);
}

}  // namespace
