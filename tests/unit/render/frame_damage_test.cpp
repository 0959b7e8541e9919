// Only what changed between two draw lists is repainted, and everything that changed is.
#include "app/render/frame_damage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <random>

namespace {

using rt::DrawCommand;
using rt::DrawList;
using rt::Matrix;
using rt::Rect;
using rt::Shape;

const Rect kOutput = Rect::fromBox(0, 0, 800, 500);

// Shapes as boxes, 10 x 10 unless told; a command draws where its transform puts the box. An
// opaque one covers all of it; the others let what lies beneath show through.
class Boxes final : public render::CommandPixels {
  public:
    const Shape* add(const std::string& text = {}, double w = 10, double h = 10,
                     bool opaque = false) {
        Shape s;
        s.kind = text.empty() ? rt::ShapeKind::Rect : rt::ShapeKind::Text;
        s.w = w, s.h = h;
        s.text = text;
        s.fill = rt::Color{255, 0, 0, static_cast<std::uint8_t>(opaque ? 255 : 128)};
        shapes_.push_back(s);
        return &shapes_.back();
    }
    static DrawCommand at(const Shape* s, double x, double y) {
        return {s, nullptr, Matrix{1, 0, 0, 1, x, y}, 1, false};
    }
    static Rect boundsOf(const DrawCommand& c) {
        return Rect::fromBox(c.transform.tx, c.transform.ty, c.shape->w, c.shape->h);
    }
    static bool opaque(const DrawCommand& c) { return c.shape->fill->a == 255 && c.alpha == 1; }
    Rect bounds(const DrawCommand& c) override { return boundsOf(c); }
    Rect cover(const DrawCommand& c) override { return opaque(c) ? boundsOf(c) : Rect{}; }
    // Where a moved box might be, as a renderer that rounds would say: a little more.
    Rect moved(const Rect& b, rt::Point shift) override {
        return {b.left + shift.x - 1, b.top + shift.y - 1, b.right + shift.x + 1,
                b.bottom + shift.y + 1};
    }
    // Once told so, boxes moved by whole pixels draw what they drew moved, and an opaque one
    // is one plain colour.
    void drawWhole() { whole_ = true; }
    std::optional<render::WholeMove> wholeMove(const DrawCommand& now, const Matrix& was,
                                               Rect& bounds) override {
        const double dx = now.transform.tx - was.tx, dy = now.transform.ty - was.ty;
        if (!whole_ || dx != std::round(dx) || dy != std::round(dy)) return std::nullopt;
        bounds = boundsOf(now);
        return render::WholeMove{static_cast<int>(dx), static_cast<int>(dy)};
    }
    Rect plainArea(const DrawCommand& c) override {
        return whole_ && opaque(c) ? boundsOf(c) : Rect{};
    }

  private:
    std::deque<Shape> shapes_;
    bool whole_ = false;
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
        return damage.update(list, kOutput, boxes);
    }
    Boxes boxes;
    render::FrameDamage damage;
};

TEST_F(FrameDamageTest, FirstFrameIsWholeAndAnUnchangedOneIsNothing) {
    const Shape* a = boxes.add();
    const DrawList list{Boxes::at(a, 10, 10), Boxes::at(a, 100, 100)};
    ASSERT_EQ(update(list).size(), 1u);
    EXPECT_TRUE(covers(damage.update(DrawList{}, kOutput, boxes), {10, 10, 20, 20}));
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

// What each pixel of a small output shows, as a number that tells pictures apart: the commands
// over it in order, from the topmost opaque one up.
std::vector<std::uint64_t> picture(const DrawList& list, int w, int h) {
    std::vector<std::uint64_t> px(static_cast<std::size_t>(w * h), 0);
    for (const DrawCommand& c : list) {
        const Rect b = Boxes::boundsOf(c);
        const auto mark = reinterpret_cast<std::uintptr_t>(c.shape) * 31 +
                          static_cast<std::uint64_t>(c.transform.tx * 7 + c.transform.ty) +
                          (c.alpha == 1 ? 0 : 0x5bd1e995ULL);
        const int top = std::max(0, static_cast<int>(b.top));
        const int bottom = std::min(h, static_cast<int>(b.bottom));
        const int left = std::max(0, static_cast<int>(b.left));
        const int right = std::min(w, static_cast<int>(b.right));
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                std::uint64_t& p = px[static_cast<std::size_t>(y * w + x)];
                p = Boxes::opaque(c) ? mark : p * 0x100000001b3ULL ^ mark;
            }
        }
    }
    return px;
}

TEST_F(FrameDamageTest, AChangeUnderACoverDrawnOverItStaysHidden) {
    const Shape* back = boxes.add();
    const Shape* mover = boxes.add({}, 300, 40);
    const Shape* cover = boxes.add({}, 200, 200, true);
    update({Boxes::at(back, 0, 0), Boxes::at(mover, 100, 100), Boxes::at(cover, 120, 50)});
    // The mover's middle lies under the cover; what shows of it is left and right of it.
    const auto& moved =
        update({Boxes::at(back, 0, 0), Boxes::at(mover, 101, 100), Boxes::at(cover, 120, 50)});
    EXPECT_TRUE(covers(moved, {100, 100, 120, 140}));
    EXPECT_TRUE(covers(moved, {320, 100, 401, 140}));
    EXPECT_LE(coveredArea(moved), (20 + 81) * 40);
    // A cover that moves hides nothing of what changes beneath it.
    const auto& both =
        update({Boxes::at(back, 0, 0), Boxes::at(mover, 100, 100), Boxes::at(cover, 121, 50)});
    EXPECT_TRUE(covers(both, {100, 100, 401, 140}));
}

// Frame after frame of boxes that move, come, go, change places and cover one another, on the
// output and off it: every pixel that changed lies in the damage, and the bounds kept of the
// last list hold its commands as they are now, exactly wherever they reach the output.
TEST_F(FrameDamageTest, DamageHoldsEveryChangedPixelAndKeptBoundsStayTrue) {
    constexpr int kW = 120, kH = 80;
    const Rect output = Rect::fromBox(0, 0, kW, kH);
    std::vector<const Shape*> shapes;
    for (int i = 0; i < 6; ++i) shapes.push_back(boxes.add({}, 10 + 5 * i, 8 + 3 * i, i % 3 == 0));
    std::mt19937 random(20);
    const auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    DrawList list;
    const auto anywhere = [&] {
        return Boxes::at(shapes[static_cast<std::size_t>(roll(6))], roll(kW + 80) - 40,
                         roll(kH + 60) - 30);
    };
    for (int i = 0; i < 10; ++i) list.push_back(anywhere());
    damage.update(list, output, boxes);
    std::vector<std::uint64_t> shown = picture(list, kW, kH);
    for (int frame = 0; frame < 300; ++frame) {
        DrawList next = list;
        for (int change = roll(3); change >= 0; --change) {
            const auto i = static_cast<std::size_t>(roll(static_cast<int>(next.size())));
            switch (roll(5)) {
                case 0:  // moved a little
                    next[i].transform.tx += roll(7) - 3;
                    next[i].transform.ty += roll(5) - 2;
                    break;
                case 1:  // a new one
                    next.insert(
                        next.begin() + static_cast<std::ptrdiff_t>(i),
                        Boxes::at(shapes[static_cast<std::size_t>(roll(6))], roll(kW), roll(kH)));
                    break;
                case 2:  // gone
                    if (next.size() > 2) next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                case 3:  // changed places with the one above
                    if (i + 1 < next.size()) std::swap(next[i], next[i + 1]);
                    break;
                default:  // faded
                    next[i].alpha = next[i].alpha == 1 ? 0.5 : 1;
                    break;
            }
        }
        const auto& rects = damage.update(next, output, boxes);
        const std::vector<std::uint64_t> now = picture(next, kW, kH);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (now[static_cast<std::size_t>(y * kW + x)] ==
                    shown[static_cast<std::size_t>(y * kW + x)]) {
                    continue;
                }
                ASSERT_TRUE(covers(rects, Rect::fromBox(x, y, 1, 1)))
                    << "frame " << frame << ", pixel " << x << "," << y;
            }
        }
        ASSERT_EQ(damage.bounds().size(), next.size());
        for (std::size_t i = 0; i < next.size(); ++i) {
            const Rect want = Boxes::boundsOf(next[i]);
            const Rect& got = damage.bounds()[i];
            const bool same = got.left == want.left && got.top == want.top &&
                              got.right == want.right && got.bottom == want.bottom;
            const bool holds = got.left <= want.left && got.top <= want.top &&
                               got.right >= want.right && got.bottom >= want.bottom;
            ASSERT_TRUE(same || (holds && !got.intersects(output)))
                << "frame " << frame << ", command " << i;
        }
        list = std::move(next);
        shown = now;
    }
}

// A page of boxes scrolling over a plain ground by whole pixels, beside boxes that move their
// own ways, fade, or stay over them: where the damage moves pixels, moving them as it says and
// repainting what it says makes the new picture.
TEST_F(FrameDamageTest, MovedPixelsAndTheDamageMakeTheNewPicture) {
    constexpr int kW = 160, kH = 120;
    const Rect output = Rect::fromBox(0, 0, kW, kH);
    boxes.drawWhole();
    damage.allowShifts(true);
    const Shape* ground = boxes.add({}, 140, 100, true);
    const Shape* line = boxes.add({}, 90, 6);
    const Shape* other = boxes.add({}, 12, 9);
    const Shape* note = boxes.add({}, 30, 8, true);
    // What a pixel shows: a plain box its colour; any other what of it lies there.
    const auto picture = [&](const DrawList& list) {
        std::vector<std::uint64_t> px(static_cast<std::size_t>(kW * kH), 0);
        for (const DrawCommand& c : list) {
            const Rect b = Boxes::boundsOf(c);
            const bool plain = c.shape == ground;
            for (int y = std::max(0, static_cast<int>(b.top));
                 y < std::min(kH, static_cast<int>(b.bottom)); ++y) {
                for (int x = std::max(0, static_cast<int>(b.left));
                     x < std::min(kW, static_cast<int>(b.right)); ++x) {
                    const std::uint64_t mark =
                        reinterpret_cast<std::uintptr_t>(c.shape) * 31 +
                        (plain ? 0
                               : static_cast<std::uint64_t>((x - c.transform.tx) * 977 +
                                                            (y - c.transform.ty))) +
                        (c.alpha == 1 ? 0 : 0x5bd1e995ULL);
                    std::uint64_t& p = px[static_cast<std::size_t>(y * kW + x)];
                    p = Boxes::opaque(c) ? mark : p * 0x100000001b3ULL ^ mark;
                }
            }
        }
        return px;
    };
    std::mt19937 random(7);
    const auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    double scroll = 0, otherX = 20, otherY = 40;
    const auto page = [&](double fadeLine) {
        DrawList list{Boxes::at(ground, 10, 10)};
        for (int i = 0; i < 12; ++i) {
            list.push_back(Boxes::at(line, 20, 14 + 11 * i + scroll));
            if (i == fadeLine) list.back().alpha = 0.5;
        }
        list.push_back(Boxes::at(other, otherX, otherY));
        list.push_back(Boxes::at(note, 100, 70));
        return list;
    };
    DrawList list = page(-1);
    damage.update(list, output, boxes);
    std::vector<std::uint64_t> shown = picture(list);
    int shifts = 0;
    for (int frame = 0; frame < 200; ++frame) {
        scroll += frame % 40 < 20 ? -(1 + roll(6)) : 1 + roll(6);
        if (roll(2) == 0) otherX += roll(9) - 4, otherY += roll(9) - 4;
        const DrawList next = page(roll(4) == 0 ? roll(12) : -1);
        const auto& rects = damage.update(next, output, boxes);
        std::vector<std::uint64_t> moved = shown;
        if (const auto& shift = damage.shift()) {
            ++shifts;
            for (const Rect& band : shift->rows) {
                for (int y = static_cast<int>(band.top); y < static_cast<int>(band.bottom); ++y) {
                    for (int x = static_cast<int>(band.left); x < static_cast<int>(band.right);
                         ++x) {
                        moved[static_cast<std::size_t>(y * kW + x)] =
                            shown[static_cast<std::size_t>((y - shift->by.dy) * kW + x -
                                                           shift->by.dx)];
                    }
                }
            }
        }
        const std::vector<std::uint64_t> now = picture(next);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const auto at = static_cast<std::size_t>(y * kW + x);
                if (now[at] == moved[at]) continue;
                ASSERT_TRUE(covers(rects, Rect::fromBox(x, y, 1, 1)))
                    << "frame " << frame << ", pixel " << x << "," << y;
            }
        }
        list = next;
        shown = now;
    }
    EXPECT_GE(shifts, 20);  // most frames but those where the mover or a fade is in the way
}

}  // namespace
