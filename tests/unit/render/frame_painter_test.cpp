// A picture brought up to date frame after frame on a window's surface looks as the same list
// drawn whole.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "app/render/frame_painter.hpp"
#include "app/render/screenshot.hpp"
#include "dummy_window.hpp"

namespace {

using rt::Color;
using rt::Matrix;
using rt::Shape;
using rt::ShapeKind;

const std::filesystem::path kRegular = ER_RENDER_TEST_FONT;
const std::filesystem::path kBold = ER_RENDER_TEST_FONT_BOLD;

Shape box(double x, double y, double w, double h, Color fill, double radius = 0) {
    Shape s;
    s.kind = ShapeKind::Rect;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fill = fill;
    s.radius = radius;
    return s;
}

Shape line(const std::string& text, double y) {
    Shape s;
    s.kind = ShapeKind::Text;
    s.x = 70, s.y = y, s.w = 480, s.h = 30;
    s.textSize = 20;
    s.text = text;
    s.fill = Color{60, 40, 20, 255};
    return s;
}

// A page of lines and art scrolling over an opaque rounded box, beneath bands that hide what
// scrolls out of it, as the instructions page: the box and what lies under it stay the same.
class ScrollingPage {
  public:
    ScrollingPage() {
        shapes_.push_back(box(0, 0, 800, 500, Color{30, 60, 90, 255}));
        shapes_.push_back(box(600, 100, 150, 300, Color{200, 100, 0, 255}, 20));
        shapes_.push_back(box(40, 82, 620, 396, Color{250, 236, 214, 255}, 12));
        shapes_.push_back(box(330, 150, 30, 30, Color{120, 20, 20, 255}, 4));
        for (int i = 0; i < 14; ++i) {
            shapes_.push_back(line("Line " + std::to_string(i) + " of the page, scrolling", 0));
        }
        // Anti-aliased art on the page: an outlined ellipse and a bent line.
        Shape dot = box(480, 4, 44, 22.6, Color{40, 90, 160, 255});
        dot.kind = ShapeKind::Ellipse;
        dot.stroke = Color{20, 20, 60, 255};
        shapes_.push_back(dot);
        Shape bent;
        bent.kind = ShapeKind::Line;
        bent.points = {{100.3, 10}, {180, 31.7}, {260.5, 12.2}};
        bent.stroke = Color{150, 30, 30, 255};
        bent.lineWidth = 3;
        shapes_.push_back(bent);
        shapes_.push_back(box(250, 220, 90, 24, Color{90, 90, 90, 255}, 5));  // a pinned note
        shapes_.push_back(box(0, 0, 40, 40, Color{0, 120, 0, 160}));          // a translucent mark
        shapes_.push_back(box(90, 380, 220, 30, Color{255, 255, 255, 110}));  // a fixed shade
        shapes_.push_back(box(0, 0, 800, 80, Color{30, 60, 90, 255}));
        shapes_.push_back(box(0, 479, 800, 21, Color{30, 60, 90, 255}));
    }

    // The list with the page scrolled `by` units up and the badge on it `aside` units down.
    const rt::DrawList& at(double by, double aside) {
        list_.clear();
        const std::size_t lines = shapes_.size() - 9;
        for (std::size_t i = 0; i < shapes_.size(); ++i) {
            Matrix m;
            if (i >= 4 && i < lines + 4) m = Matrix::compose(0, 100 + 40.0 * (i - 4) - by, 1, 1, 0);
            if (i == lines + 5) m = Matrix::compose(200 + by * 1.5, 300, 1, 1, 0);
            if (i == 3) m = Matrix::compose(0, aside, 1, 1, 0);
            list_.push_back({&shapes_[i], nullptr, m, 1, false});
        }
        return list_;
    }

  private:
    std::deque<Shape> shapes_;
    rt::DrawList list_;
};

// A window's surface painted frame by frame, compared with the same lists drawn whole.
class PaintedPage : public ::testing::Test {
  protected:
    void showAndCompare(const rt::DrawList& list, int frame) {
        painter_.show(list, placed_, frame == 0);
        whole_.draw(list);
        const render::SurfacePtr shown = render_test::stagePart(window_.surface(), placed_);
        ASSERT_EQ(render_test::differingPixels(shown.get(), whole_.surface(), 0), 0)
            << "frame " << frame;
    }

    render_test::DummyWindow window_{render::kStageWidthPx, render::kStageHeightPx};
    render::SdlRenderer drawer_{window_.renderer(), kRegular, kBold};
    render::FramePainter painter_{window_.renderer(), drawer_,
                                  render::FramePainter::Keeping::WindowSurface};
    render::SoftwareCanvas whole_{kRegular, kBold};
    const render::Placement placed_;
    ScrollingPage page_;
};

TEST_F(PaintedPage, ScrollingOverAKeptBoxLooksAsDrawnWhole) {
    // Quickly, slowly, standing, and back: the lines land on fractions of pixels, and where
    // they move by whole pixels alike their pixels are moved. Meanwhile the mark over them moves
    // across faster, a note is pinned over them, a shade lies over their foot, and the badge on
    // the page, beneath all that moves, moves a little now and then: what is kept of the picture
    // beneath is mended.
    double by = 0, aside = 0;
    for (int frame = 0; frame < 70; ++frame) {
        by += frame < 20 ? 13.37 : frame < 30 ? 0.6 : frame < 35 ? 0 : -9.1;
        if (frame == 25 || frame == 50 || frame >= 60) aside += 2.5;
        ASSERT_NO_FATAL_FAILURE(showAndCompare(page_.at(by, aside), frame));
    }
}

TEST_F(PaintedPage, ScrollingByWholePixelsMovesTheLinesAndRepaintsWhatElseIsThere) {
    // Whole pixels a frame: every line and the art on the page move alike, and their pixels
    // are moved; the mark, the note and the badge over the same place are painted again.
    double by = 0, aside = 0;
    for (int frame = 0; frame < 24; ++frame) {
        by += frame < 12 ? 7 : -5;
        if (frame % 5 == 4) aside += 3;
        ASSERT_NO_FATAL_FAILURE(showAndCompare(page_.at(by, aside), frame));
    }
}

}  // namespace
