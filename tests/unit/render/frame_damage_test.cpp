// Only what changed between two draw lists is repainted, and everything that changed is.
#include "app/render/frame_damage.hpp"

#include <gtest/gtest.h>

#include <deque>

namespace {

using rt::DrawCommand;
using rt::DrawList;
using rt::Matrix;
using rt::Rect;
using rt::Shape;

const Rect kOutput = Rect::fromBox(0, 0, 800, 500);

// Shapes as 10 x 10 boxes; a command draws where its transform puts the box.
class Boxes {
  public:
    const Shape* add(const std::string& text = {}) {
        Shape s;
        s.kind = text.empty() ? rt::ShapeKind::Rect : rt::ShapeKind::Text;
        s.w = s.h = 10;
        s.text = text;
        s.fill = rt::Color{255, 0, 0, 255};
        shapes_.push_back(s);
        return &shapes_.back();
    }
    static DrawCommand at(const Shape* s, double x, double y) {
        return {s, nullptr, Matrix{1, 0, 0, 1, x, y}, 1, false};
    }
    static Rect boundsOf(const DrawCommand& c) {
        return Rect::fromBox(c.transform.tx, c.transform.ty, 10, 10);
    }

  private:
    std::deque<Shape> shapes_;
};

double coveredArea(const std::vector<Rect>& rects) {
    double sum = 0;
    for (const Rect& r : rects) sum += r.width() * r.height();
    return sum;
}

bool covers(const std::vector<Rect>& rects, const Rect& want) {
    for (const Rect& r : rects) {
        if (r.left <= want.left && r.top <= want.top && r.right >= want.right &&
            r.bottom >= want.bottom) {
            return true;
        }
    }
    return false;
}

class FrameDamageTest : public ::testing::Test {
  protected:
    const std::vector<Rect>& update(const DrawList& list) {
        return damage.update(list, kOutput, &Boxes::boundsOf);
    }
    Boxes boxes;
    render::FrameDamage damage;
};

TEST_F(FrameDamageTest, FirstFrameIsWholeAndAnUnchangedOneIsNothing) {
    const Shape* a = boxes.add();
    const DrawList list{Boxes::at(a, 10, 10), Boxes::at(a, 100, 100)};
    ASSERT_EQ(update(list).size(), 1u);
    EXPECT_TRUE(covers(damage.update(DrawList{}, kOutput, &Boxes::boundsOf), {10, 10, 20, 20}));
    update(list);
    EXPECT_TRUE(update(list).empty());
    damage.reset();
    EXPECT_TRUE(covers(update(list), kOutput));
}

TEST_F(FrameDamageTest, AMovedCommandDamagesWhereItWasAndWhereItIs) {
    const Shape* back = boxes.add();
    const Shape* mover = boxes.add();
    const Shape* top = boxes.add();
    update({Boxes::at(back, 0, 0), Boxes::at(mover, 300, 300), Boxes::at(top, 700, 10)});
    const auto& rects =
        update({Boxes::at(back, 0, 0), Boxes::at(mover, 310, 300), Boxes::at(top, 700, 10)});
    EXPECT_TRUE(covers(rects, {300, 300, 320, 310}));
    EXPECT_LE(coveredArea(rects), 20 * 10);  // neither the back nor the top
}

TEST_F(FrameDamageTest, ChangedTextRemovalsInsertionsAndReordersAllDamage) {
    const Shape* a = boxes.add();
    const Shape* b = boxes.add();
    const Shape* label = boxes.add("12:00");
    std::string shown = "12:00";
    auto frame = [&](std::vector<DrawCommand> list) { return update(list); };
    const DrawCommand text{label, &shown, Matrix{1, 0, 0, 1, 400, 400}, 1, false};
    frame({Boxes::at(a, 0, 0), Boxes::at(b, 5, 5), text});

    shown = "12:01";
    EXPECT_TRUE(
        covers(frame({Boxes::at(a, 0, 0), Boxes::at(b, 5, 5), text}), {400, 400, 410, 410}));
    // Drawn in the other order, the overlap looks different.
    EXPECT_TRUE(covers(frame({Boxes::at(b, 5, 5), Boxes::at(a, 0, 0), text}), {5, 5, 10, 10}));
    // Gone, then back.
    EXPECT_TRUE(covers(frame({Boxes::at(b, 5, 5), text}), {0, 0, 10, 10}));
    const auto& back = frame({Boxes::at(b, 5, 5), Boxes::at(a, 600, 50), text});
    EXPECT_TRUE(covers(back, {600, 50, 610, 60}));
    EXPECT_FALSE(covers(back, {400, 400, 410, 410}));
    // Faded.
    DrawCommand faded = Boxes::at(a, 600, 50);
    faded.alpha = 0.5;
    EXPECT_TRUE(covers(frame({Boxes::at(b, 5, 5), faded, text}), {600, 50, 610, 60}));
}

TEST_F(FrameDamageTest, ManyScatteredChangesStayFewRectanglesWithinTheOutput) {
    const Shape* a = boxes.add();
    DrawList before, after;
    for (int i = 0; i < 40; ++i) {
        before.push_back(Boxes::at(a, 20.0 * i, 13.0 * i));
        after.push_back(Boxes::at(a, 20.0 * i + 3, 13.0 * i));
    }
    after.push_back(Boxes::at(a, 795, 495));  // partly off the output
    update(before);
    const auto& rects = update(after);
    EXPECT_LE(rects.size(), render::FrameDamage::kMaxRects);
    for (const DrawCommand& c : after) {
        const Rect b = Boxes::boundsOf(c);
        EXPECT_TRUE(
            covers(rects, {b.left, b.top, std::min(b.right, 800.0), std::min(b.bottom, 500.0)}));
    }
    for (const Rect& r : rects) EXPECT_TRUE(r.right <= 800 && r.bottom <= 500);
}

}  // namespace
