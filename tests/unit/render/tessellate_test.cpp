// The triangles cover what the outlines enclose.
#include "app/render/tessellate.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using render::Mesh;
using rt::Point;

// Adds up the triangles' areas without their signs, so winding doesn't matter and overlapping
// triangles count twice. A sum equal to the outline's area therefore speaks against overlaps as
// well as gaps. Each area is half a cross product: (0, 0), (80, 0), (80, 20) gives 80 * 20 / 2 =
// 800.
double triangleArea(const Mesh& m) {
    double sum = 0;
    // Written as i + 2 < size because size() - 2 would wrap around for an empty mesh.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Point& a = m.points[static_cast<std::size_t>(m.indices[i])];
        const Point& b = m.points[static_cast<std::size_t>(m.indices[i + 1])];
        const Point& c = m.points[static_cast<std::size_t>(m.indices[i + 2])];
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
}

// Alternates outer and inner radius at even angles: 5 arms give 10 points, 36 degrees apart. With
// radii 50 and 20 the inner points are reflex corners, which makes the outline concave.
std::vector<Point> star(int arms, double outer, double inner) {
    std::vector<Point> pts;
    for (int i = 0; i < 2 * arms; ++i) {
        const double a = i * std::numbers::pi / arms;
        const double r = i % 2 ? inner : outer;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return pts;
}

TEST(Tessellate, ConcaveFillsExactlyTheirArea) {
    const std::vector<std::vector<Point>> outlines = {
        star(5, 50, 20),
        {{0, 0}, {80, 0}, {80, 20}, {20, 20}, {20, 80}, {0, 80}},               // L
        {{0, 0}, {0, 80}, {20, 80}, {20, 20}, {80, 20}, {80, 0}},               // L, other winding
        {{0, 0}, {100, 0}, {100, 100}, {50, 10}, {0, 100}},                     // deep notch
        {{0, 0}, {50, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}},  // collinear run
    };
    for (const auto& outline : outlines) {
        Mesh m;
        render::fillPolygon(m, outline);
        // signedArea changes sign with the winding, and the L comes in both, so only its size is
        // compared: 80 * 20 + 20 * 60 = 2800 either way.
        EXPECT_NEAR(triangleArea(m), std::abs(render::signedArea(outline)), 1e-6);
    }
}

TEST(Tessellate, DegenerateOutlinesDrawNothing) {
    Mesh m;
    render::fillPolygon(m, std::vector<Point>{{0, 0}, {10, 10}});
    render::fillPolygon(m, std::vector<Point>{{0, 0}, {10, 10}, {20, 20}});
    render::fillPolygon(m, std::vector<Point>{{5, 5}, {5, 5}, {5, 5}, {5, 5}});
    render::strokePath(m, std::vector<Point>{{1, 1}}, false, 2, 1);
    EXPECT_TRUE(m.empty());
}

TEST(Tessellate, RoundRectAndEllipseFollowTheirCurves) {
    std::vector<Point> rr;
    render::appendRoundRect(rr, 0, 0, 100, 60, 10, 4);
    // Each rounded corner loses a square of side 10 less a quarter disc, about 86 for all four.
    // The tolerance is about 12, so square corners would fail.
    const double want = 100 * 60 - (4 - std::numbers::pi) * 10 * 10;
    EXPECT_NEAR(std::abs(render::signedArea(rr)), want, want * 0.002);

    std::vector<Point> e;
    render::appendEllipse(e, 0, 0, 200, 100, 1);
    const double ellipse = std::numbers::pi * 100 * 50;
    EXPECT_NEAR(std::abs(render::signedArea(e)), ellipse, ellipse * 0.005);

    // Bigger on screen, more segments.
    std::vector<Point> small, large;
    // Both ellipses have the same size; only the last argument differs, so it alone must account
    // for the extra points.
    render::appendEllipse(small, 0, 0, 20, 20, 1);
    render::appendEllipse(large, 0, 0, 20, 20, 20);
    EXPECT_LT(small.size(), large.size());
}

TEST(Tessellate, StraightStrokeIsABarWithRoundCaps) {
    Mesh m;
    render::strokePath(m, std::vector<Point>{{0, 0}, {100, 0}}, false, 5, 1);
    // The 5 is half the stroke's width, so the bar is 10 wide and the two caps make one full disc
    // of about 79. The tolerance is about 11, too little to hide a missing cap.
    const double want = 100 * 10 + std::numbers::pi * 5 * 5;
    EXPECT_NEAR(triangleArea(m), want, want * 0.01);
}

TEST(Tessellate, ClosedSquareStrokeHasNoOverlap) {
    Mesh m;
    const std::vector<Point> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    render::strokePath(m, square, true, 5, 1);
    // Outer rounded square minus the inner square.
    const double outer = 110 * 110 - (4 - std::numbers::pi) * 5 * 5;
    // About 3979. Four plain 100 by 10 bars would overlap by 5 * 5 at each corner and add 100 to
    // the sum, well past the tolerance of about 40.
    const double want = outer - 90 * 90;
    EXPECT_NEAR(triangleArea(m), want, want * 0.01);
}

TEST(Tessellate, InnerBandStaysInside) {
    Mesh m;
    const std::vector<Point> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    render::innerBand(m, square, 6);
    ASSERT_FALSE(m.empty());
    for (std::size_t i = 0; i < m.points.size(); ++i) {
        const Point& p = m.points[i];
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 100);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 100);
        // Weights run parallel to the points. Full weight may occur only on the outline itself, so
        // a point further in must have less.
        if (m.weights[i] > 0.99F) {
            EXPECT_TRUE(p.x == 0 || p.x == 100 || p.y == 0 || p.y == 100);
        }
    }
    // A band 6 deep leaves an inner square of side 100 - 2 * 6 = 88, so its area is 2256. There
    // are no curves here, hence the tight tolerance.
    EXPECT_NEAR(triangleArea(m), 100 * 100 - 88 * 88, 1e-6);
}

}  // namespace
