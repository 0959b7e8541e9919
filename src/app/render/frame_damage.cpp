#include "app/render/frame_damage.hpp"

#include <algorithm>
#include <functional>
#include <unordered_map>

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

// Two rectangles are painted as one when that paints little more than the two would.
bool worthUniting(const rt::Rect& a, const rt::Rect& b) {
    constexpr double kSlackPx = 64 * 64;
    return a.intersects(b) || area(unite(a, b)) <= 1.25 * (area(a) + area(b)) + kSlackPx;
}

}  // namespace

rt::Rect unite(const rt::Rect& a, const rt::Rect& b) {
    rt::Rect r = a;
    r.include(b);
    return r;
}

bool FrameDamage::Drawn::operator==(const Drawn& o) const {
    return shape == o.shape && sameMatrix(transform, o.transform) && alpha == o.alpha &&
           glow == o.glow && contentArt == o.contentArt && kind == o.kind && x == o.x && y == o.y &&
           w == o.w && h == o.h && radius == o.radius && lineWidth == o.lineWidth &&
           textSize == o.textSize && fill == o.fill && stroke == o.stroke && points == o.points &&
           align == o.align && bold == o.bold && text == o.text;
}

std::size_t FrameDamage::Drawn::hash() const {
    std::size_t mixed = std::hash<const void*>{}(shape);
    for (double v : {transform.a, transform.d, transform.tx, transform.ty, alpha}) {
        mixed = mixed * 0x100000001b3ULL ^ std::hash<double>{}(v);
    }
    return mixed;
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
    out.align = s.align, out.bold = s.bold;
    if (s.kind == rt::ShapeKind::Text) {
        out.text = cmd.text ? *cmd.text : s.text;
    } else {
        out.text.clear();
    }
}

bool FrameDamage::Drawn::draws(const rt::DrawCommand& cmd) const {
    if (shape != cmd.shape || !sameMatrix(transform, cmd.transform) || alpha != cmd.alpha ||
        glow != cmd.glow || contentArt != cmd.contentArt) {
        return false;
    }
    if (!cmd.shape || contentArt) return true;
    const rt::Shape& s = *cmd.shape;
    if (kind != s.kind || x != s.x || y != s.y || w != s.w || h != s.h || radius != s.radius ||
        lineWidth != s.lineWidth || textSize != s.textSize || fill != s.fill ||
        stroke != s.stroke || points != s.points.size() || align != s.align || bold != s.bold) {
        return false;
    }
    return s.kind != rt::ShapeKind::Text || text == (cmd.text ? *cmd.text : s.text);
}

const std::vector<rt::Rect>& FrameDamage::update(const rt::DrawList& list, const rt::Rect& output,
                                                 const BoundsOf& boundsOf) {
    damage_.clear();
    const bool sameOutput = sameRect(output, lastOutput_);
    // Most frames change nothing: that is found without describing the list again.
    if (!whole_ && sameOutput && list.size() == last_.size() &&
        std::equal(last_.begin(), last_.end(), list.begin(),
                   [](const Drawn& d, const rt::DrawCommand& cmd) { return d.draws(cmd); })) {
        head_ = list.size();
        return damage_.rects();
    }
    next_.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) describe(list[i], next_[i]);

    scratch_.resize(list.size());
    head_ = 0;
    if (whole_ || !sameOutput) {
        for (std::size_t i = 0; i < list.size(); ++i) scratch_[i] = boundsOf(list[i]);
        damage_.add(output, output);
    } else {
        diff(list, output, boundsOf);
    }
    std::swap(last_, next_);
    std::swap(bounds_, scratch_);
    lastOutput_ = output;
    whole_ = false;
    return damage_.rects();
}

void FrameDamage::diff(const rt::DrawList& list, const rt::Rect& output, const BoundsOf& boundsOf) {
    const std::size_t n = next_.size(), o = last_.size();
    std::size_t head = 0;
    while (head < n && head < o && next_[head] == last_[head]) ++head;
    head_ = head;
    std::size_t tail = 0;
    while (tail < n - head && tail < o - head && next_[n - 1 - tail] == last_[o - 1 - tail]) {
        ++tail;
    }
    // The same commands at both ends draw where they drew; only those between are asked.
    std::copy(bounds_.begin(), bounds_.begin() + static_cast<std::ptrdiff_t>(head),
              scratch_.begin());
    std::copy(bounds_.end() - static_cast<std::ptrdiff_t>(tail), bounds_.end(),
              scratch_.end() - static_cast<std::ptrdiff_t>(tail));
    for (std::size_t i = head; i < n - tail; ++i) scratch_[i] = boundsOf(list[i]);
    // In between, a command drawn before and now, in the same order relative to the others
    // kept, draws the same pixels; every other one damages where it draws or drew.
    std::unordered_map<std::size_t, std::vector<std::size_t>> before;
    for (std::size_t i = head; i < o - tail; ++i) before[last_[i].hash()].push_back(i);
    std::vector<bool> kept(o, false);
    std::size_t nextAllowed = head;
    for (std::size_t j = head; j < n - tail; ++j) {
        bool matched = false;
        if (auto it = before.find(next_[j].hash()); it != before.end()) {
            for (std::size_t i : it->second) {
                if (i >= nextAllowed && !kept[i] && last_[i] == next_[j]) {
                    kept[i] = matched = true;
                    nextAllowed = i + 1;
                    break;
                }
            }
        }
        if (!matched) damage_.add(scratch_[j], output);
    }
    for (std::size_t i = head; i < o - tail; ++i) {
        if (!kept[i]) damage_.add(bounds_[i], output);
    }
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
