// Pictures of known shapes have the colours they should where they should.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/render/screenshot.hpp"

namespace {

using rt::Color;
using rt::DrawList;
using rt::Matrix;
using rt::Shape;
using rt::ShapeKind;

const std::filesystem::path kRegular = ER_RENDER_TEST_FONT;
const std::filesystem::path kBold = ER_RENDER_TEST_FONT_BOLD;

// Channels run from 0 to 255 but are held as int, so that failures print them as numbers; a
// std::uint8_t would print as a character.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The pixels of a surface, read back as RGB.
class Pixels {
  public:
    // Converts into a surface of its own with four bytes to a pixel, which at() relies on whatever
    // format `s` has. It is a snapshot: what is drawn into `s` afterwards does not show here.
    explicit Pixels(SDL_Surface* s) : rgb_(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0)) {
        if (!rgb_) throw std::runtime_error(SDL_GetError());
    }
    // Nothing checks the range, so x and y must lie on the surface. Rows are stepped by the pitch,
    // in bytes, which may be more than four times the width.
    Rgb at(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(rgb_->pixels) + y * rgb_->pitch;
        std::uint32_t v = 0;
        std::memcpy(&v, row + x * 4, sizeof v);
        std::uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(v, rgb_->format, &r, &g, &b);
        return {r, g, b};
    }

  private:
    render::SurfacePtr rgb_;
};

// Converts the whole surface for one pixel, which is fine for a few probes; tests that scan an
// area make one Pixels and ask it repeatedly.
Rgb pixelAt(SDL_Surface* s, int x, int y) {
    return Pixels(s).at(x, y);
}

::testing::AssertionResult near(Rgb got, Rgb want, int tolerance = 2) {
    // Each channel is judged by itself and the limit is inclusive: with the usual 2, a half blend
    // may come out as 126 to 130 where 128 is wanted. Tolerance 0 asks for equal colours.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r << ", "
           << want.g << ", " << want.b << ")";
}

// Shapes must outlive the list that points at them.
class Scene {
  public:
    // Keeps its own copy of the shape, so a caller may change its shape and add it again. The
    // command points into the deque, whose push_back leaves earlier elements where they are; a
    // vector could move them and leave the list dangling.
    Shape& add(Shape s, Matrix m = {}, double alpha = 1, bool glow = false) {
        shapes_.push_back(std::move(s));
        list_.push_back({&shapes_.back(), nullptr, m, alpha, glow});
        return shapes_.back();
    }
    const DrawList& list() const { return list_; }
    // Lets a test change a command after adding it, such as giving it another text.
    DrawList& list() { return list_; }

  private:
    std::deque<Shape> shapes_;
    DrawList list_;
};

// Sets a fill and nothing about the outline; tests that want a stroke or rounded corners set them
// on the result.
Shape rect(double x, double y, double w, double h, Color fill) {
    Shape s;
    s.kind = ShapeKind::Rect;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fill = fill;
    return s;
}

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// Nothing here opens a display: the canvas draws into memory.
class ScreenshotTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so no picture or kept text carries over from
    // one test to the next.
    render::SoftwareCanvas canvas{kRegular, kBold};
};

TEST_F(ScreenshotTest, FillsInsideAndLeavesOutside) {
    Scene scene;
    // Covers x 100 to 299 and y 100 to 199: the far edges, 300 and 200, are the first pixels out.
    scene.add(rect(100, 100, 200, 100, kRed));
    canvas.draw(scene.list());
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 150, 150), {255, 0, 0}));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 100, 100), {255, 0, 0}));  // first pixel in
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 299, 199), {255, 0, 0}));  // last pixel in
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 300, 150), kBlack));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 150, 200), kBlack));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 50, 50), kBlack));
}

TEST_F(ScreenshotTest, BlendsAlphaOfColourAndCommand) {
    Scene scene;
    scene.add(rect(0, 0, 100, 100, kRed));
    // Spans x 50 to 149, so x 75 shows it over red and x 125 over the black background.
    scene.add(rect(50, 0, 100, 100, kBlue), {}, 0.5);  // half over red, half over black
    // Here the alpha sits in the colour and not in the command: white at 128 of 255 over black
    // gives 128 in each channel.
    scene.add(rect(0, 200, 100, 100, Color{255, 255, 255, 128}));
    canvas.draw(scene.list());
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 25, 50), {255, 0, 0}));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 75, 50), {128, 0, 128}));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 125, 50), {0, 0, 128}));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 50, 250), {128, 128, 128}));
}

TEST_F(ScreenshotTest, TranslucentShapeBlendsOncePerPixel) {
    // An ellipse and a turned box are many triangles; translucent over red, every pixel inside
    // is blended once, as a translucent upright box is: no darker seams where triangles meet.
    Scene scene;
    scene.add(rect(0, 0, 800, 500, kRed));
    Shape e;
    e.kind = ShapeKind::Ellipse;
    e.x = 100, e.y = 100, e.w = 300, e.h = 200;
    e.fill = Color{0, 0, 255, 100};
    scene.add(e);
    scene.add(rect(-50, -50, 100, 100, Color{0, 0, 255, 100}), Matrix::compose(600, 250, 1, 1, 30));
    // The upright box the others are measured against. It lies clear of both, so its pixels are
    // blended over plain red.
    scene.add(rect(500, 420, 40, 40, Color{0, 0, 255, 100}));
    canvas.draw(scene.list());
    const Pixels pixels(canvas.surface());
    const Rgb box = pixels.at(520, 440);
    // Had nothing been blended at all, every pixel would be the same red and the loops below would
    // pass for nothing.
    EXPECT_FALSE(near(box, {255, 0, 0}));
    // The ellipse has its centre at (250, 200) and radii 150 and 100. The scanned corners are at
    // most 90 and 60 away, and 0.6² + 0.6² = 0.72 is below 1, so every pixel scanned is well
    // inside.
    for (int y = 140; y < 260; ++y) {
        for (int x = 160; x < 340; ++x)
            ASSERT_TRUE(near(pixels.at(x, y), box, 0)) << x << ", " << y;
    }
    // The corners of this square are about 28 pixels from the box's centre and its sides are 50
    // away, so the square is inside at whatever angle the box is turned.
    for (int y = 230; y < 270; ++y) {
        for (int x = 580; x < 620; ++x)
            ASSERT_TRUE(near(pixels.at(x, y), box, 0)) << x << ", " << y;
    }
}

TEST_F(ScreenshotTest, ShapesCoverWhatSdlsRasteriserCoversOfTheirTriangles) {
    // Filled as spans (a convex outline cut anew from its top corner down), an ellipse, a
    // turned box and a concave star cover exactly the pixels SDL's own software rasteriser
    // covers drawing their meshes' triangles.
    Shape e;
    e.kind = ShapeKind::Ellipse;
    // Centred on the origin, so that the matrix turns and scales it about its own middle.
    e.x = -150, e.y = -90, e.w = 300, e.h = 180;
    e.fill = kWhite;
    Shape star;
    star.kind = ShapeKind::Poly;
    for (int i = 0; i < 10; ++i) {
        // Radii of 100 and 40 by turns make the outline concave, so it cannot be filled as a
        // single convex run from top to bottom.
        const double r = i % 2 ? 40 : 100, t = i * std::numbers::pi / 5;
        star.points.push_back({r * std::cos(t), r * std::sin(t)});
    }
    star.fill = kWhite;
    const std::vector<std::pair<Shape, Matrix>> cases = {
        {e, Matrix::compose(400, 250, 1, 1, 0)},
        {e, Matrix::compose(400, 250, 1.3, 0.7, 37)},
        {rect(-60, -30, 120, 60, kWhite), Matrix::compose(300, 200, 1, 1, 20)},
        {star, Matrix::compose(500, 260, 1.5, 1.5, 11)},
    };
    render::SurfacePtr expected(
        SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, SDL_PIXELFORMAT_RGB888));
    render::RendererPtr sdl(SDL_CreateSoftwareRenderer(expected.get()));
    for (const auto& [shape, m] : cases) {
        Scene scene;
        scene.add(shape, m);
        canvas.draw(scene.list());

        // The meshes are asked for by scale, and the scale must match the canvas's own: a curve
        // cut into more or fewer pieces would have other edges and differ by pixels that have
        // nothing to do with filling.
        render::ShapeMeshes meshes;  // as fine as the canvas makes them
        const render::ShapeMesh& mesh =
            meshes.get(shape, std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)));
        std::vector<SDL_Vertex> vertices;
        for (const rt::Point& p : mesh.fill.points) {
            // Corners are placed first and then rounded to whole pixels, halves away from zero.
            // Corners left at fractions could cover other pixels along the edges.
            const rt::Point at = m.apply(p);
            vertices.push_back(
                {{static_cast<float>(std::round(at.x)), static_cast<float>(std::round(at.y))},
                 {255, 255, 255, 255},
                 {0, 0}});
        }
        // One surface serves all the cases, so the shape before must be wiped out first.
        SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, 255);
        SDL_RenderClear(sdl.get());
        SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(sdl.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           mesh.fill.indices.data(), static_cast<int>(mesh.fill.indices.size()));
        // SDL may hold drawing commands back in a batch. The surface's memory is read directly
        // below, so they have to be carried out by then.
        SDL_RenderFlush(sdl.get());

        const Pixels got(canvas.surface());
        const Pixels want(expected.get());
        // Differing pixels are counted rather than asserted one by one, so that a failure tells
        // how far apart the two pictures are.
        int differ = 0;
        for (int y = 0; y < 500; ++y) {
            for (int x = 0; x < 800; ++x) differ += near(got.at(x, y), want.at(x, y), 0) ? 0 : 1;
        }
        EXPECT_EQ(differ, 0) << "shape " << (&shape - &cases[0].first);
    }
}

TEST_F(ScreenshotTest, OnlyAnOpaqueUprightBoxOverAllOfAnAreaClearOfItsCornersHidesIt) {
    const SDL_Rect area{110, 120, 50, 30};
    // Its rounded corner takes up x and y 100 to 108, and the area begins at (110, 120), beyond
    // it.
    Shape rounded = rect(100, 100, 100, 100, kRed);
    rounded.radius = 8;
    // The corner's arc has its centre at (113, 123) and radius 8. The area's corner is about 4.2
    // from that centre, so it is really covered, yet the answer wanted is no: the whole corner
    // square counts as not hiding.
    Shape roundedAtCorner = rect(105, 115, 100, 100, kRed);  // the area's corner in its corner
    roundedAtCorner.radius = 8;
    // The text's box covers the area, but letters leave gaps that show what lies behind.
    Shape text;
    text.kind = ShapeKind::Text;
    text.x = 100, text.y = 100, text.w = 100, text.h = 100;
    text.textSize = 40;
    text.text = "H";
    text.fill = kRed;
    // A yes lets what lies behind go undrawn, so doubtful cases must be a no. The turned box, 200
    // to a side about (135, 135), does cover the area at one degree, and still the answer is no.
    // The scaled one runs from 100 to 200 both ways and is a yes.
    const struct {
        Shape shape;
        Matrix m;
        double alpha;
        bool hides;
    } cases[] = {
        {rect(100, 100, 100, 100, kRed), {}, 1, true},
        {rect(110, 120, 50, 30, kRed), {}, 1, true},                      // exactly
        {rect(110.5, 120, 50, 30, kRed), {}, 1, false},                   // an edge half in
        {rect(120, 100, 100, 100, kRed), {}, 1, false},                   // part of it
        {rect(100, 100, 100, 100, Color{255, 0, 0, 254}), {}, 1, false},  // translucent
        {rect(100, 100, 100, 100, kRed), {}, 0.99, false},                // faded
        {rect(-50, -50, 100, 100, kRed), Matrix::compose(135, 135, 2, 2, 1), 1, false},  // turned
        {rect(0, 0, 50, 50, kRed), Matrix::compose(100, 100, 2, 2, 0), 1, true},         // scaled
        {rounded, {}, 1, true},  // the area lies within it, clear of the rounded corners
        {roundedAtCorner, {}, 1, false},
        {text, {}, 1, false},
    };
    for (const auto& c : cases) {
        const rt::DrawCommand cmd{&c.shape, nullptr, c.m, c.alpha, false};
        EXPECT_EQ(canvas.renderer().hides(cmd, area, 1, 1), c.hides) << (&c - cases);
    }
}

TEST_F(ScreenshotTest, RotatedRectCoversTheRotatedPoint) {
    Scene scene;
    // 100 x 20 about its centre, turned upright.
    scene.add(rect(-50, -10, 100, 20, kWhite), Matrix::compose(600, 100, 1, 1, 90));
    canvas.draw(scene.list());
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 600, 140), {255, 255, 255}));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 600, 60), {255, 255, 255}));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 640, 100), kBlack));  // where it lay unturned
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 560, 100), kBlack));
}

TEST_F(ScreenshotTest, ScaledShapeAndScaledOutput) {
    Scene scene;
    scene.add(rect(0, 0, 10, 10, kRed), Matrix::compose(100, 100, 4, 2, 0));  // 40 x 20
    // Probes are given in stage units times two: the shape ends at x 140 and y 120, so 135 and 115
    // are inside while 145 and 125 are past an edge.
    render::SoftwareCanvas big(kRegular, kBold, 1600, 1000);                  // twice the stage
    big.draw(scene.list());
    EXPECT_TRUE(near(pixelAt(big.surface(), 2 * 135, 2 * 115), {255, 0, 0}));
    EXPECT_TRUE(near(pixelAt(big.surface(), 2 * 145, 2 * 115), kBlack));
    EXPECT_TRUE(near(pixelAt(big.surface(), 2 * 135, 2 * 125), kBlack));

    // Tells the two factors apart: if y were doubled as well, the box would begin at y 200 and the
    // probe at y 115 would be black.
    render::SoftwareCanvas wide(kRegular, kBold, 1600, 500);  // stretched in x only
    wide.draw(scene.list());
    EXPECT_TRUE(near(pixelAt(wide.surface(), 2 * 135, 115), {255, 0, 0}));
    EXPECT_TRUE(near(pixelAt(wide.surface(), 2 * 145, 115), kBlack));
}

TEST_F(ScreenshotTest, EllipseStarAndLine) {
    Scene scene;
    Shape e;
    e.kind = ShapeKind::Ellipse;
    e.x = 100, e.y = 100, e.w = 100, e.h = 60;
    e.fill = kWhite;
    scene.add(e);

    Shape star;
    star.kind = ShapeKind::Poly;
    star.fill = kRed;
    for (int i = 0; i < 10; ++i) {
        // y grows downwards, so starting at minus a quarter turn puts the first tip straight up;
        // even steps are tips at 60, odd ones notches at 20.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 ? 20 : 60;
        star.points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    scene.add(star, Matrix::compose(400, 250, 1, 1, 0));

    Shape line;
    line.kind = ShapeKind::Line;
    line.stroke = kBlue;
    line.lineWidth = 10;
    // The stroke reaches 5 pixels to each side: y 395 to 405 along the level part and x 695 to 705
    // along the upright one.
    line.points = {{500, 400}, {700, 400}, {700, 300}};
    scene.add(line);
    canvas.draw(scene.list());

    SDL_Surface* s = canvas.surface();
    EXPECT_TRUE(near(pixelAt(s, 150, 130), {255, 255, 255}));
    EXPECT_TRUE(near(pixelAt(s, 105, 105), kBlack));  // box corner, outside the ellipse
    EXPECT_TRUE(near(pixelAt(s, 400, 250), {255, 0, 0}));
    EXPECT_TRUE(near(pixelAt(s, 400, 200), {255, 0, 0}));  // up the top arm
    // Between the two upper arms, past the inner radius: a notch of the concave outline.
    EXPECT_TRUE(near(pixelAt(s, 400 + 30, 250 - 35), kBlack));
    EXPECT_TRUE(near(pixelAt(s, 600, 402), {0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(s, 702, 350), {0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(s, 702, 402), {0, 0, 255}));  // the join corner is filled
    EXPECT_TRUE(near(pixelAt(s, 600, 410), kBlack));
    // In the crook of the bend: a line's points are stroked, not filled as a polygon.
    EXPECT_TRUE(near(pixelAt(s, 650, 350), kBlack));
}

TEST_F(ScreenshotTest, StrokeSitsOnTheOutline) {
    Scene scene;
    Shape s = rect(100, 100, 100, 100, kRed);
    s.stroke = kBlue;
    // Half of the width falls on each side of the edge at y 100, from 97 to 103. Row 101 is
    // therefore blue over the fill, 98 is blue outside it, and 95 is past the stroke.
    s.lineWidth = 6;
    scene.add(s);
    canvas.draw(scene.list());
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 150, 150), {255, 0, 0}));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 150, 101), {0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 150, 98), {0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 150, 95), kBlack));
}

TEST_F(ScreenshotTest, GlowTintsTheInsideEdgeOnly) {
    Scene scene;
    scene.add(rect(100, 100, 200, 200, Color{0, 0, 128, 255}), {}, 1, true);
    canvas.draw(scene.list());
    // The fill has no red or green of its own, so any found here comes from the glow.
    const Rgb edge = pixelAt(canvas.surface(), 100, 200);
    EXPECT_GT(edge.r, 150);  // yellow at the edge
    EXPECT_GT(edge.g, 150);
    EXPECT_LT(edge.b, 100);
    // Three pixels further in there must be less of it but still some, which rules out both a flat
    // band and a single bright line.
    const Rgb deeper = pixelAt(canvas.surface(), 103, 200);
    EXPECT_LT(deeper.r, edge.r);  // fading inwards
    EXPECT_GT(deeper.r, 0);
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 200, 200), {0, 0, 128}));  // middle untouched
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 97, 200), kBlack));        // nothing outside
}

TEST_F(ScreenshotTest, TextDrawsInsideItsBox) {
    Scene scene;
    Shape t;
    t.kind = ShapeKind::Text;
    // Covers x 200 to 499 and y 200 to 239; the scan below takes in a margin on every side to
    // catch letters that spill over.
    t.x = 200, t.y = 200, t.w = 300, t.h = 40;
    t.textSize = 24;
    t.text = "Hello, room";
    t.fill = kWhite;
    t.align = rt::TextAlign::Center;
    scene.add(t);
    canvas.draw(scene.list());

    const Pixels px(canvas.surface());
    int inside = 0, outside = 0;
    for (int y = 150; y < 300; ++y) {
        for (int x = 150; x < 550; ++x) {
            const Rgb p = px.at(x, y);
            // A sum of 60 or less over the three channels counts as unlit, so the faintest traces
            // of smoothed edges are passed over.
            if (p.r + p.g + p.b <= 60) continue;
            const bool inBox = x >= 200 && x < 500 && y >= 200 && y < 240;
            ++(inBox ? inside : outside);
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    // Centred: nothing at the box's far left or right.
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 205, 220), kBlack));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 495, 220), kBlack));
}

TEST_F(ScreenshotTest, TextOverrideAndRotation) {
    Scene scene;
    Shape t;
    t.kind = ShapeKind::Text;
    // The box lies evenly about the x axis, so a quarter turn about the origin leaves it around x
    // 400, from 385 to 415, running down from y 100 to 300.
    t.x = 0, t.y = -15, t.w = 200, t.h = 30;
    t.textSize = 24;
    t.text = "ignored";
    t.fill = kWhite;
    scene.add(t, Matrix::compose(400, 100, 1, 1, 90));  // reads downwards from (400, 100)
    const std::string shown = "MMMMMMMM";
    // The command's text takes the place of the shape's own. The command holds only a pointer, so
    // `shown` has to live until the drawing is done.
    scene.list().back().text = &shown;
    canvas.draw(scene.list());

    const Pixels px(canvas.surface());
    int below = 0, beside = 0;
    for (int y = 90; y < 320; ++y) {
        for (int x = 370; x < 430; ++x) {
            const Rgb p = px.at(x, y);
            if (p.r + p.g + p.b > 60) ++below;
        }
    }
    // Unturned text would have run to the right along this row; the scan begins at 430, past the
    // turned box.
    for (int x = 430; x < 700; ++x) {
        const Rgb p = px.at(x, 100);
        if (p.r + p.g + p.b > 60) ++beside;
    }
    EXPECT_GT(below, 300);
    EXPECT_EQ(beside, 0);
}

TEST_F(ScreenshotTest, TextColoursDoNotLeak) {
    // The same text in three colours: a texture kept for one must not show in another's.
    Scene scene;
    Shape t;
    t.kind = ShapeKind::Text;
    t.x = 0, t.y = 0, t.w = 300, t.h = 40;
    t.textSize = 30;
    t.text = "HHHHHH";
    t.bold = true;
    t.fill = kRed;
    scene.add(t, Matrix::compose(50, 50, 1, 1, 0));
    // The shape added before is a copy, so changing `t` leaves the red text red.
    t.fill = kBlue;
    scene.add(t, Matrix::compose(50, 150, 1, 1, 10));
    t.fill = Color{0, 255, 0, 255};
    scene.add(t, Matrix::compose(50, 300, 1, 1, 0));
    canvas.draw(scene.list());

    const Pixels px(canvas.surface());
    // Counts over x 40 to 399 in a band of rows. Each text has a band to itself: the tilted one
    // drops by about 52 pixels along its 300 and so ends near y 241, within the band up to 250.
    auto count = [&](int top, int bottom, auto pred) {
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 40; x < 400; ++x) n += pred(px.at(x, y)) ? 1 : 0;
        }
        return n;
    };
    auto lit = [](Rgb p) { return p.r + p.g + p.b > 100; };
    EXPECT_GT(count(40, 100, lit), 200);
    // Smoothed edges over black dim the text's colour without adding other channels, so a lit
    // pixel with green or blue in it would come from another text's colour.
    EXPECT_EQ(count(40, 100, [&](Rgb p) { return lit(p) && (p.g > 40 || p.b > 40); }), 0);
    EXPECT_GT(count(140, 250, lit), 200);
    EXPECT_EQ(count(140, 250, [&](Rgb p) { return lit(p) && (p.r > 40 || p.g > 40); }), 0);
    EXPECT_GT(count(290, 350, lit), 200);
    EXPECT_EQ(count(290, 350, [&](Rgb p) { return lit(p) && (p.r > 40 || p.b > 40); }), 0);
}

TEST_F(ScreenshotTest, SavesAPngThatReadsBack) {
    Scene scene;
    scene.add(rect(10, 10, 50, 50, kRed));
    const auto png = std::filesystem::temp_directory_path() / "er_render_test_shot.png";
    std::string error;
    // Goes through a file and back, so the size and the colours are checked as a reader of the
    // picture finds them.
    ASSERT_TRUE(render::saveScreenshot(scene.list(), png, kRegular, kBold, &error)) << error;
    render::SurfacePtr loaded(IMG_Load(png.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 800);
    EXPECT_EQ(loaded->h, 500);
    EXPECT_TRUE(near(pixelAt(loaded.get(), 30, 30), {255, 0, 0}));
    EXPECT_TRUE(near(pixelAt(loaded.get(), 100, 100), kBlack));
    std::filesystem::remove(png);
}

TEST_F(ScreenshotTest, ReportsWhatWentWrong) {
    std::string error;
    // An empty list is enough here, as the failure lies in the path; the message has to name it.
    EXPECT_FALSE(render::saveScreenshot({}, "/nonexistent-dir/shot.png", kRegular, kBold, &error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;

    // A device that is full takes the open and refuses the bytes.
    error.clear();
    const auto full = std::filesystem::temp_directory_path() / "er_render_test_full.png";
    // A link left by a run that was cut short would make create_symlink throw. Removing the link
    // does not touch the device it points at.
    std::filesystem::remove(full);
    // On Linux every write to /dev/full fails for want of space, while opening it works, so only
    // code that checks its writes can report this.
    std::filesystem::create_symlink("/dev/full", full);
    EXPECT_FALSE(render::saveScreenshot({}, full, kRegular, kBold, &error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    std::filesystem::remove(full);

    error.clear();
    // A font that cannot be opened must be reported by the font's path, not the picture's.
    EXPECT_FALSE(render::saveScreenshot({}, "unused.png", "/no/such/font.ttf", kBold, &error));
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
}

TEST(SdlRendererTest, MissingFontThrowsWithThePath) {
    render::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888));
    render::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    try {
        // The regular font is a good one, so the message has to single out the bold.
        render::SdlRenderer r(renderer.get(), kRegular, "/missing/Bold.ttf");
        // FAIL records the failure and returns instead of throwing, so the handler below does not
        // swallow it.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/missing/Bold.ttf"), std::string::npos) << e.what();
    }
}

TEST(SdlRendererTest, TextCacheStaysWithinItsLimit) {
    render::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, SDL_PIXELFORMAT_RGB888));
    render::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    // The 8 is the limit on kept texts that the test leans on; 20 different texts follow, one to a
    // frame.
    render::SdlRenderer r(renderer.get(), kRegular, kBold, {8, 64u << 20});

    // Commands point at these shapes, and all of them are drawn again together at the end, so they
    // must neither move nor go away.
    std::deque<Shape> shapes;
    for (int frame = 0; frame < 20; ++frame) {
        Shape t;
        t.kind = ShapeKind::Text;
        t.w = 200, t.h = 30, t.textSize = 20;
        t.text = "frame " + std::to_string(frame);
        t.fill = kWhite;
        shapes.push_back(t);
        r.render({{&shapes.back(), nullptr, {}, 1, false}}, 1, 1);
        EXPECT_LE(r.textCache().size(), 8u);
    }
    // One frame may hold more than the limit; they all stay until it is drawn.
    DrawList many;
    for (const Shape& s : shapes) many.push_back({&s, nullptr, {}, 1, false});
    // Building and submitting are done apart so that the cache can be looked at in between, while
    // all 20 texts, well over the limit of 8, are still waiting to be drawn.
    const auto& geometry = r.build(many, 1, 1);
    EXPECT_EQ(geometry.batches.size(), shapes.size());
    EXPECT_EQ(r.textCache().size(), shapes.size());
    render::SdlRenderer::submit(renderer.get(), geometry);
}

// Each size has a font of its own, kept open so its glyphs stay rendered; text drawn after many
// other sizes and styles, more than stay open, looks as text drawn first.
TEST(SdlRendererTest, TextLooksTheSameWhateverSizesCameBefore) {
    // Each call starts from a new surface, renderer and text cache, so `before` is the only thing
    // that can make two results differ.
    auto drawn = [](const std::vector<std::pair<int, bool>>& before) {
        render::SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, 400, 60, 32, SDL_PIXELFORMAT_RGB888));
        render::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        render::SdlRenderer r(renderer.get(), kRegular, kBold);
        std::deque<Shape> shapes;
        auto text = [&](const std::string& what, int size, bool bold) {
            Shape t;
            t.kind = ShapeKind::Text;
            t.w = 400, t.h = 60, t.textSize = size, t.bold = bold;
            t.text = what;
            t.fill = kWhite;
            shapes.push_back(t);
            // Wipes out the text before, so that the bytes returned hold the last text alone.
            SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
            SDL_RenderClear(renderer.get());
            r.render({{&shapes.back(), nullptr, {}, 1, false}}, 1, 1);
            SDL_RenderFlush(renderer.get());
        };
        for (const auto& [size, bold] : before)
            text("Other words " + std::to_string(size), size, bold);
        text("Sample text, 20 px", 20, false);
        EXPECT_LE(r.textCache().fonts(), 24u);
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
        return std::vector<std::uint8_t>(pixels, pixels + surface->h * surface->pitch);
    };
    std::vector<std::pair<int, bool>> many;
    // These are 38 sizes, more than the 24 fonts that may stay open. Regular 20 comes up early and
    // 29 more sizes follow it, so its font has had every chance to be closed before the sample
    // text asks for it again.
    for (int size = 12; size < 50; ++size) many.push_back({size, size % 3 == 0});
    // The same size in the other style, right before the sample: fonts looked up by size alone
    // would draw the sample in bold.
    many.push_back({20, true});
    const std::vector<std::uint8_t> first = drawn({});
    // Two blank pictures would be equal as well, so the first must hold something other than
    // zeros.
    EXPECT_NE(std::count(first.begin(), first.end(), 0), static_cast<long>(first.size()));
    EXPECT_EQ(drawn(many), first);
}

}  // namespace
