#include "app/render/span_fill.hpp"

#include <algorithm>
#include <cstdint>

namespace render {
namespace {

using Int = std::int64_t;

// Corners and pixel centres in half pixels, as SDL's rasteriser has them: a pixel's centre is
// at (2x + 1, 2y + 1).
struct Half {
    Int x, y;
};

Int cross(const Half& a, const Half& b, const Half& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether the edge a -> b is a top or a left edge of its triangle: centres on it are covered.
bool topOrLeft(const Half& a, const Half& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

Int floorDiv(Int a, Int d) {  // d > 0
    const Int q = a / d;
    return (a % d < 0) ? q - 1 : q;
}

// The side of one edge that holds the triangle, along a row: pixel x is inside where
// `value + step * x >= 0`; `value` grows by `down` a row. Where `step` is not zero the bound
// is kept as floor(value / |step|) with its remainder, so that the next row costs no division.
class Edge {
  public:
    Edge(const Half& a, const Half& b, bool clockwise, int row) {
        const Int sign = clockwise ? 1 : -1;
        step_ = -2 * sign * (b.y - a.y);
        down_ = 2 * sign * (b.x - a.x);
        value_ = sign * ((b.x - a.x) * (2 * Int{row} + 1 - a.y) - (b.y - a.y) * (1 - a.x)) +
                 (topOrLeft(a, b, clockwise) ? 0 : -1);
        if (step_ == 0) return;
        divisor_ = step_ > 0 ? step_ : -step_;
        quotient_ = floorDiv(value_, divisor_);
        remainder_ = value_ - quotient_ * divisor_;
        downQuotient_ = floorDiv(down_, divisor_);
        downRemainder_ = down_ - downQuotient_ * divisor_;
    }

    // Narrows [x0, x1) to this row's inside; then moves to the next row.
    void clipRow(Int& x0, Int& x1) {
        if (step_ > 0) {
            x0 = std::max(x0, -quotient_);
        } else if (step_ < 0) {
            x1 = std::min(x1, quotient_ + 1);
        } else if (value_ < 0) {
            x1 = x0;
        }
        value_ += down_;
        if (step_ == 0) return;
        quotient_ += downQuotient_;
        remainder_ += downRemainder_;
        if (remainder_ >= divisor_) {
            remainder_ -= divisor_;
            ++quotient_;
        }
    }

  private:
    Int step_ = 0, down_ = 0, value_ = 0;
    Int divisor_ = 1, quotient_ = 0, remainder_ = 0, downQuotient_ = 0, downRemainder_ = 0;
};

}  // namespace

void SpanFill::begin(const SDL_Rect& clip) {
    clip_ = clip;
    rows_.resize(static_cast<std::size_t>(std::max(clip.h, 0)));
    firstRow_ = clip.y + clip.h;
    endRow_ = clip.y;
}

void SpanFill::add(SDL_Point a, SDL_Point b, SDL_Point c) {
    const Half p[3] = {
        {2 * Int{a.x}, 2 * Int{a.y}}, {2 * Int{b.x}, 2 * Int{b.y}}, {2 * Int{c.x}, 2 * Int{c.y}}};
    const Int area = cross(p[0], p[1], p[2]);
    if (area == 0) return;
    const bool clockwise = area > 0;
    const int top = std::max({std::min({a.y, b.y, c.y}), clip_.y});
    const int bottom = std::min({std::max({a.y, b.y, c.y}), clip_.y + clip_.h});
    const Int left = std::max({std::min({a.x, b.x, c.x}), clip_.x});
    const Int right = std::min({std::max({a.x, b.x, c.x}), clip_.x + clip_.w});
    if (top >= bottom || left >= right) return;

    Edge edges[3] = {Edge(p[1], p[2], clockwise, top), Edge(p[2], p[0], clockwise, top),
                     Edge(p[0], p[1], clockwise, top)};
    for (int y = top; y < bottom; ++y) {
        Int x0 = left;
        Int x1 = right;
        for (Edge& e : edges) e.clipRow(x0, x1);
        if (x0 >= x1) continue;
        rows_[static_cast<std::size_t>(y - clip_.y)].push_back(
            {static_cast<int>(x0), static_cast<int>(x1)});
        firstRow_ = std::min(firstRow_, y);
        endRow_ = std::max(endRow_, y + 1);
    }
}

void SpanFill::finish(std::vector<SDL_FRect>& out) {
    std::vector<Run>* above = nullptr;
    std::size_t open = out.size();  // the first of the rectangles the row above is part of
    for (int y = firstRow_; y < endRow_; ++y) {
        std::vector<Run>& row = rows_[static_cast<std::size_t>(y - clip_.y)];
        if (row.size() > 1) {
            std::sort(row.begin(), row.end(),
                      [](const Run& l, const Run& r) { return l.x0 < r.x0; });
            std::size_t kept = 0;
            for (std::size_t i = 1; i < row.size(); ++i) {
                if (row[i].x0 <= row[kept].x1) {
                    row[kept].x1 = std::max(row[kept].x1, row[i].x1);
                } else {
                    row[++kept] = row[i];
                }
            }
            row.resize(kept + 1);
        }
        if (!row.empty() && above && *above == row) {
            for (std::size_t i = open; i < out.size(); ++i) out[i].h += 1;
        } else if (!row.empty()) {
            open = out.size();
            for (const Run& r : row) {
                out.push_back({static_cast<float>(r.x0), static_cast<float>(y),
                               static_cast<float>(r.x1 - r.x0), 1.0F});
            }
        }
        if (above) above->clear();
        above = &row;
    }
    if (above) above->clear();
    firstRow_ = clip_.y + clip_.h;
    endRow_ = clip_.y;
}

}  // namespace render
