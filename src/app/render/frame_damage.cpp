#include "app/render/frame_damage.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>

namespace render {
namespace {

double area(const rt::Rect& r) {
    return r.width() * r.height();
}

rt::Rect intersection(const rt::Rect& a, const rt::Rect& b) {
    const rt::Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom)};
    return r.left < r.right && r.top < r.bottom ? r : rt::Rect{};
}

bool sameRect(const rt::Rect& a, const rt::Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool sameMatrix(const rt::Matrix& a, const rt::Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// The points bit for bit, folded into one number.
std::uint64_t printOf(const std::vector<rt::Point>& points) {
    std::uint64_t print = 0xcbf29ce484222325ULL;
    for (const rt::Point& p : points) {
        std::uint64_t bits[2];
        std::memcpy(bits, &p, sizeof bits);
        print = (print ^ bits[0]) * 0x100000001b3ULL;
        print = (print ^ bits[1]) * 0x100000001b3ULL;
    }
    return print;
}

// Pieces a frame may cut out of its damage around covers; past them it paints a little more.
constexpr int kCutBudget = 64;
// A shift smaller than this many pixels is painted instead.
constexpr double kMinShiftPx = 64 * 64;
// Bands of rows to move fewer than this many rows apart are moved as one.
constexpr std::ptrdiff_t kBandGap = 4;
// A plain box beneath what moved that shows behind this share of it is taken for its ground.
constexpr double kMostOf = 0.5;
// Pixels to move of which this share is painted over anyway are painted instead.
constexpr double kRepaintedShare = 0.5;

// Two rectangles are painted as one when that paints little more than the two would.
bool worthUniting(const rt::Rect& a, const rt::Rect& b) {
    constexpr double kSlackPx = 64 * 64;
    return a.intersects(b) || area(unite(a, b)) <= 1.25 * (area(a) + area(b)) + kSlackPx;
}

// The bands of `area` (whole pixels) across its marked rows, one for rows a few apart.
std::vector<rt::Rect> bandsOf(const std::vector<char>& marked, const rt::Rect& area) {
    std::vector<rt::Rect> bands;
    const auto end = marked.end();
    for (auto row = marked.begin(); row != end;) {
        const auto first = std::find(row, end, 1);
        auto last = std::find(first, end, 0);
        while (last != end) {
            const auto near = std::min(last + kBandGap, end);
            const auto next = std::find(last, near, 1);
            if (next == near) break;
            last = std::find(next, end, 0);
        }
        if (first != last) {
            bands.push_back({area.left, area.top + static_cast<double>(first - marked.begin()),
                             area.right, area.top + static_cast<double>(last - marked.begin())});
        }
        row = last;
    }
    return bands;
}

rt::Rect movedBy(const rt::Rect& r, WholeMove by) {
    if (r.empty()) return r;
    return {r.left + by.dx, r.top + by.dy, r.right + by.dx, r.bottom + by.dy};
}

}  // namespace

rt::Rect unite(const rt::Rect& a, const rt::Rect& b) {
    rt::Rect r = a;
    r.include(b);
    return r;
}

bool FrameDamage::Drawn::operator==(const Drawn& o) const {
    return sameMatrix(transform, o.transform) && onlyMovedFrom(o);
}

bool FrameDamage::Drawn::onlyMovedFrom(const Drawn& o) const {
    return shape == o.shape && transform.a == o.transform.a && transform.b == o.transform.b &&
           transform.c == o.transform.c && transform.d == o.transform.d && alpha == o.alpha &&
           glow == o.glow && contentArt == o.contentArt && kind == o.kind && x == o.x && y == o.y &&
           w == o.w && h == o.h && radius == o.radius && lineWidth == o.lineWidth &&
           textSize == o.textSize && fill == o.fill && stroke == o.stroke && points == o.points &&
           align == o.align && bold == o.bold && text == o.text;
}

std::size_t FrameDamage::Drawn::hash() const {
    std::uint64_t mixed = reinterpret_cast<std::uintptr_t>(shape);
    for (double v : {transform.a, transform.d, transform.tx, transform.ty, alpha}) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        mixed = (mixed ^ bits) * 0x100000001b3ULL;
        mixed ^= mixed >> 29;
    }
    return static_cast<std::size_t>(mixed);
}

void FrameDamage::describe(const rt::DrawCommand& cmd, Drawn& out) {
    out.shape = cmd.shape;
    out.transform = cmd.transform;
    out.alpha = cmd.alpha;
    out.glow = cmd.glow;
    out.contentArt = cmd.contentArt;
    if (!cmd.shape) return;
    const rt::Shape& s = *cmd.shape;
    out.kind = s.kind;
    out.x = s.x, out.y = s.y, out.w = s.w, out.h = s.h;
    out.radius = s.radius, out.lineWidth = s.lineWidth, out.textSize = s.textSize;
    out.fill = s.fill, out.stroke = s.stroke;
    out.points = s.points.size();
    out.pointsPrint = s.points.empty() ? 0 : printOf(s.points);
    out.align = s.align, out.bold = s.bold;
    if (s.kind == rt::ShapeKind::Text) {
        out.text = cmd.text ? *cmd.text : s.text;
    } else {
        out.text.clear();
    }
}

bool FrameDamage::Drawn::draws(const rt::DrawCommand& cmd) const {
    if (!sameMatrix(transform, cmd.transform) || alpha != cmd.alpha || glow != cmd.glow ||
        contentArt != cmd.contentArt) {
        return false;
    }
    // Content art at the same address is the same; the same art often comes again from another
    // frame of a clip, at another address.
    const bool sameShape = shape == cmd.shape;
    if (sameShape && (!cmd.shape || contentArt)) return true;
    if (!sameShape && (!contentArt || !shape || !cmd.shape)) return false;
    const rt::Shape& s = *cmd.shape;
    if (kind != s.kind || x != s.x || y != s.y || w != s.w || h != s.h || radius != s.radius ||
        lineWidth != s.lineWidth || textSize != s.textSize || fill != s.fill ||
        stroke != s.stroke || points != s.points.size() || align != s.align || bold != s.bold) {
        return false;
    }
    if (!sameShape && !s.points.empty() && pointsPrint != printOf(s.points)) return false;
    return s.kind != rt::ShapeKind::Text || text == (cmd.text ? *cmd.text : s.text);
}

const std::vector<rt::Rect>& FrameDamage::update(const rt::DrawList& list, const rt::Rect& output,
                                                 CommandPixels& pixels) {
    damage_.clear();
    shift_.reset();
    const std::size_t n = list.size(), o = last_.size();
    if (whole_ || !sameRect(output, lastOutput_)) {
        last_.resize(n);
        bounds_.resize(n);
        covers_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            describe(list[i], last_[i]);
            bounds_[i] = pixels.bounds(list[i]);
            covers_[i] = pixels.cover(list[i]);
        }
        damage_.add(output, output);
        head_ = 0;
        lastOutput_ = output;
        whole_ = false;
        return damage_.rects();
    }
    // Most frames change nothing, and most changes leave the two ends of the list as they were:
    // that is found by comparing the commands with what the last list drew, as they stand.
    std::size_t head = 0;
    while (head < n && head < o && last_[head].draws(list[head])) ++head;
    head_ = head;
    if (head == n && n == o) return damage_.rects();
    std::size_t tail = 0;
    while (tail < n - head && tail < o - head && last_[o - 1 - tail].draws(list[n - 1 - tail])) {
        ++tail;
    }
    tail_ = tail;
    middle_.resize(n - head - tail);
    for (std::size_t k = 0; k < middle_.size(); ++k) describe(list[head + k], middle_[k]);
    // The tail is drawn over everything that changed, the same in both pictures: where it
    // covers the output whole, the changes beneath it do not show.
    tailCovers_.clear();
    for (std::size_t i = o - tail; i < o; ++i) {
        if (!covers_[i].empty() && covers_[i].intersects(output)) {
            tailCovers_.push_back(covers_[i]);
        }
    }
    diff(list, output, pixels);
    keepMiddle();
    return damage_.rects();
}

void FrameDamage::diff(const rt::DrawList& list, const rt::Rect& output, CommandPixels& pixels) {
    const std::size_t head = head_, oldEnd = last_.size() - tail_, m = middle_.size();
    const bool samePlaces = oldEnd - head == m;  // the k-th of the middle took the k-th's place
    // A command drawn before and now, in the same order relative to the others kept, draws the
    // same pixels; every other one damages where it draws or drew.
    byHash_.clear();
    bool hashed = false;
    kept_.assign(oldEnd - head, 0);
    changed_.assign(m, 0);
    middleBounds_.resize(m);
    middleCovers_.resize(m);
    budget_ = kCutBudget;
    moved_.clear();
    std::size_t nextAllowed = head;
    const auto keep = [&](std::size_t i, std::size_t k) {
        kept_[i - head] = 1;
        nextAllowed = i + 1;
        middleBounds_[k] = bounds_[i];
        middleCovers_[k] = covers_[i];
    };
    for (std::size_t k = 0; k < m; ++k) {
        // Mostly a command is in its old place, the same or only moved (a list scrolling):
        // taken so without looking for it among the others.
        const std::size_t same = head + k;
        const bool inPlace = samePlaces && same >= nextAllowed;
        if (inPlace && last_[same] == middle_[k]) {
            keep(same, k);
            continue;
        }
        const bool onlyMoved = samePlaces && middle_[k].onlyMovedFrom(last_[same]);
        if (!inPlace || !onlyMoved) {
            if (!hashed) {
                for (std::size_t i = head; i < oldEnd; ++i) {
                    byHash_.emplace_back(last_[i].hash(), i);
                }
                std::sort(byHash_.begin(), byHash_.end());
                hashed = true;
            }
            const std::size_t hash = middle_[k].hash();
            bool matched = false;
            for (auto it = std::lower_bound(byHash_.begin(), byHash_.end(), std::pair{hash, head});
                 it != byHash_.end() && it->first == hash && !matched; ++it) {
                const std::size_t i = it->second;
                matched = i >= nextAllowed && !kept_[i - head] && last_[i] == middle_[k];
                if (matched) keep(i, k);
            }
            if (matched) continue;
        }
        const rt::DrawCommand& cmd = list[head + k];
        std::optional<WholeMove> whole;
        rt::Rect drawn;
        if (onlyMoved) {
            if (const auto unseen = unseenMove(k, output, pixels)) {
                middleBounds_[k] = *unseen;
                middleCovers_[k] = {};  // none known: it hides nothing
                continue;
            }
            if (inPlace) whole = pixels.wholeMove(cmd, last_[same].transform, drawn);
            // Moved by less than a pixel, to the same pixels: it draws what it drew.
            if (whole == WholeMove{}) {
                keep(same, k);
                middleBounds_[k] = drawn;
                continue;
            }
        }
        if (whole) {
            // Its pixels are those it drew, moved.
            middleBounds_[k] = drawn;
            middleCovers_[k] = movedBy(covers_[same], *whole);
            if (shiftsAllowed_) {
                kept_[same - head] = 2;
                moved_.push_back({k, *whole});
                continue;
            }
        } else {
            middleBounds_[k] = pixels.bounds(cmd);
            middleCovers_[k] = pixels.cover(cmd);
        }
        changed_[k] = 1;
        addUncovered(middleBounds_[k], 0, output);
    }
    if (!moved_.empty()) shiftMoves(list, output, pixels);
    for (std::size_t i = head; i < oldEnd; ++i) {
        if (!kept_[i - head]) addUncovered(bounds_[i], 0, output);
    }
    // Pixels moved only to be painted over are better painted at once.
    if (shift_) {
        double repainted = 0;
        for (const rt::Rect& r : damage_.rects()) repainted += area(intersection(r, shift_->area));
        if (repainted >= kRepaintedShare * area(shift_->area)) {
            for (const Moved& gone : moved_) addUncovered(bounds_[head + gone.k], 0, output);
            damageMoves(0, output);
            shift_.reset();
        }
    }
}

void FrameDamage::addAround(const rt::Rect& r, const rt::Rect& hole, std::size_t firstCover,
                            const rt::Rect& output) {
    // Above and below it, then beside it.
    const double top = std::max(r.top, hole.top), bottom = std::min(r.bottom, hole.bottom);
    if (r.top < hole.top) addUncovered({r.left, r.top, r.right, hole.top}, firstCover, output);
    if (hole.bottom < r.bottom) {
        addUncovered({r.left, hole.bottom, r.right, r.bottom}, firstCover, output);
    }
    if (r.left < hole.left) addUncovered({r.left, top, hole.left, bottom}, firstCover, output);
    if (hole.right < r.right) addUncovered({hole.right, top, r.right, bottom}, firstCover, output);
}

void FrameDamage::damageMoves(std::size_t from, const rt::Rect& output) {
    for (std::size_t j = from; j < moved_.size(); ++j) {
        const std::size_t k = moved_[j].k;
        kept_[k] = 0;  // its old place damages with the others
        changed_[k] = 1;
        addUncovered(middleBounds_[k], 0, output);
    }
    moved_.resize(from);
}

void FrameDamage::shiftMoves(const rt::DrawList& list, const rt::Rect& output,
                             CommandPixels& pixels) {
    // The move most of them share; the others are changes like any.
    WholeMove by = moved_.front().by;
    std::size_t most = 0;
    for (std::size_t i = 0; i < moved_.size() && most <= moved_.size() / 2; ++i) {
        const auto alike = std::count_if(moved_.begin(), moved_.end(),
                                         [&](const Moved& m) { return m.by == moved_[i].by; });
        if (static_cast<std::size_t>(alike) > most) {
            most = static_cast<std::size_t>(alike);
            by = moved_[i].by;
        }
    }
    const auto apart = std::stable_partition(moved_.begin(), moved_.end(),
                                             [&](const Moved& m) { return m.by == by; });
    damageMoves(static_cast<std::size_t>(apart - moved_.begin()), output);

    // Where they draw and drew.
    const std::size_t head = head_;
    rt::Rect reach;
    for (const Moved& m : moved_) {
        reach.include(intersection(middleBounds_[m.k], output));
        reach.include(intersection(bounds_[head + m.k], output));
    }
    // The plain box beneath them: the topmost command of the unchanged head under them that
    // paints one opaque colour over most of that, else the one that paints it over the most.
    rt::Rect shifted;
    std::size_t box = head;
    for (std::size_t i = head; i > 0; --i) {
        if (!covers_[i - 1].intersects(reach)) continue;  // a plain area is part of a cover
        const rt::Rect plain = intersection(pixels.plainArea(list[i - 1]), reach);
        if (area(plain) > area(shifted)) box = i - 1, shifted = plain;
        if (area(plain) >= kMostOf * area(reach)) break;
    }
    // Less what the unchanged tail hides along its edges.
    for (const rt::Rect& c : tailCovers_) {
        if (!c.intersects(shifted)) continue;
        if (c.left <= shifted.left && c.right >= shifted.right) {
            if (c.top <= shifted.top) shifted.top = std::max(shifted.top, c.bottom);
            if (c.bottom >= shifted.bottom) shifted.bottom = std::min(shifted.bottom, c.top);
        }
        if (c.top <= shifted.top && c.bottom >= shifted.bottom) {
            if (c.left <= shifted.left) shifted.left = std::max(shifted.left, c.right);
            if (c.right >= shifted.right) shifted.right = std::min(shifted.right, c.left);
        }
    }
    // The pixels moved there come from within it.
    const rt::Rect target = intersection(shifted, movedBy(shifted, by));
    if (box == head || area(target) < kMinShiftPx) {
        damageMoves(0, output);
        return;
    }
    shift_ = Shift{target, by, {}};
    // The rows where what moved is or was: elsewhere the box shows, before and after, or what
    // is painted again.
    const auto top = static_cast<int>(target.top);
    rowsMoved_.assign(static_cast<std::size_t>(target.height()), 0);
    const auto mark = [&](const rt::Rect& b) {
        const rt::Rect r = intersection(b, target);
        if (r.empty()) return;
        std::fill(rowsMoved_.begin() + (static_cast<int>(r.top) - top),
                  rowsMoved_.begin() + (static_cast<int>(r.bottom) - top), 1);
    };
    for (const Moved& m : moved_) {
        mark(bounds_[head + m.k]);
        mark(middleBounds_[m.k]);
    }
    const std::size_t oldEnd = last_.size() - tail_;
    shift_->rows = bandsOf(rowsMoved_, target);
    // Around it the moved commands are painted; within it, whatever else draws there now or
    // drew where its pixels come from.
    addAround(reach, target, 0, output);
    // (A changed command is painted where it draws and drew already: only where its old
    // pixels were moved to is new.)
    const auto movedInto = [&](const rt::Rect& r) {
        addUncovered(intersection(movedBy(r, by), target), 0, output);
    };
    const auto over = [&](const rt::Rect& r) {
        addUncovered(intersection(r, target), 0, output);
        movedInto(r);
    };
    for (std::size_t i = box + 1; i < head; ++i) over(bounds_[i]);
    for (std::size_t k = 0, j = 0; k < middle_.size(); ++k) {
        if (j < moved_.size() && moved_[j].k == k) {
            ++j;
            continue;
        }
        if (!changed_[k]) over(middleBounds_[k]);
    }
    for (std::size_t i = head; i < oldEnd; ++i) {
        if (!kept_[i - head]) movedInto(bounds_[i]);
    }
    for (std::size_t i = oldEnd; i < last_.size(); ++i) over(bounds_[i]);
    // An opaque command of the tail hides changes beneath it, but not pixels moved over it.
    for (const rt::Rect& c : tailCovers_) damage_.add(intersection(c, target), output);
}

std::optional<rt::Rect> FrameDamage::unseenMove(std::size_t k, const rt::Rect& output,
                                                CommandPixels& pixels) const {
    const Drawn& was = last_[head_ + k];
    const Drawn& now = middle_[k];
    const rt::Rect& drew = bounds_[head_ + k];
    if (drew.empty()) return std::nullopt;
    const rt::Rect reach = pixels.moved(
        drew, {now.transform.tx - was.transform.tx, now.transform.ty - was.transform.ty});
    if (!reach.intersects(output)) return reach;
    return std::nullopt;
}

void FrameDamage::addUncovered(const rt::Rect& r, std::size_t firstCover, const rt::Rect& output) {
    // What lies wholly off the output damages nothing (a list scrolled mostly out of sight).
    if (r.empty() || !r.intersects(output)) return;
    for (std::size_t c = firstCover; c < tailCovers_.size() && budget_ > 0; ++c) {
        const rt::Rect& k = tailCovers_[c];
        if (!(k.left < r.right && r.left < k.right && k.top < r.bottom && r.top < k.bottom)) {
            continue;
        }
        // What lies around the cover.
        --budget_;
        addAround(r, k, c + 1, output);
        return;
    }
    damage_.add(r, output);
}

void FrameDamage::keepMiddle() {
    const std::size_t head = head_, oldMiddle = last_.size() - tail_ - head, m = middle_.size();
    const auto at = [head](auto& v) { return v.begin() + static_cast<std::ptrdiff_t>(head); };
    if (oldMiddle == m) {
        // In place; the old descriptions go back to middle_ to be overwritten next time.
        std::swap_ranges(middle_.begin(), middle_.end(), at(last_));
        std::copy(middleBounds_.begin(), middleBounds_.end(), at(bounds_));
        std::copy(middleCovers_.begin(), middleCovers_.end(), at(covers_));
        return;
    }
    const auto splice = [&](auto& v, auto& middle) {
        v.erase(at(v), at(v) + static_cast<std::ptrdiff_t>(oldMiddle));
        v.insert(at(v), std::make_move_iterator(middle.begin()),
                 std::make_move_iterator(middle.end()));
    };
    splice(last_, middle_);
    splice(bounds_, middleBounds_);
    splice(covers_, middleCovers_);
}

void DamageRects::add(rt::Rect r, const rt::Rect& output) {
    r = intersection(r, output);
    if (r.empty()) return;
    // Grow the new rectangle over every one it is worth uniting with.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (worthUniting(*it, r)) {
                r = unite(r, *it);
                rects_.erase(it);
                grew = true;
                break;
            }
        }
    }
    rects_.push_back(r);
    while (rects_.size() > kMaxRects) {
        // Unite the pair that costs least.
        std::size_t bestA = 0, bestB = 1;
        double bestCost = std::numeric_limits<double>::infinity();
        for (std::size_t a = 0; a < rects_.size(); ++a) {
            for (std::size_t b = a + 1; b < rects_.size(); ++b) {
                const double cost =
                    area(unite(rects_[a], rects_[b])) - area(rects_[a]) - area(rects_[b]);
                if (cost < bestCost) bestCost = cost, bestA = a, bestB = b;
            }
        }
        rects_[bestA] = unite(rects_[bestA], rects_[bestB]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

}  // namespace render
