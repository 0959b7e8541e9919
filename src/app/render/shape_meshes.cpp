#include "app/render/shape_meshes.hpp"

#include <cmath>
#include <functional>

namespace render {
namespace {

// Meshes not asked for in this many frames are dropped (a scene left behind).
constexpr std::uint64_t kKeepFrames = 600;
// Strokes at most this many pixels wide along upright edges are drawn as rectangles: their
// corners differ from round joins by less than a pixel.
constexpr double kMaxRectStrokePx = 3;

bool samePoints(const std::vector<rt::Point>& a, const std::vector<rt::Point>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](rt::Point p, rt::Point q) { return p.x == q.x && p.y == q.y; });
}

// Everything tessellation reads.
bool sameGeometry(const rt::Shape& a, const rt::Shape& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h &&
           a.radius == b.radius && a.fill == b.fill && a.stroke == b.stroke &&
           a.lineWidth == b.lineWidth && samePoints(a.points, b.points);
}

int levelOf(double pxPerUnit) {
    return static_cast<int>(std::ceil(std::log2(pxPerUnit) * 4));
}

rt::Rect box(double x, double y, double w, double h) {
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    return rt::Rect::fromBox(x, y, w, h);
}

// A line of half width `hw` from a to b along an axis, with square ends `hw` long.
std::optional<rt::Rect> uprightSegment(rt::Point a, rt::Point b, double hw) {
    if (a.x != b.x && a.y != b.y) return std::nullopt;
    rt::Rect r;
    r.include(a);
    r.include(b);
    return rt::Rect{r.left - hw, r.top - hw, r.right + hw, r.bottom + hw};
}

void addStrokeRects(ShapeMesh& m, const rt::Shape& s, const std::optional<rt::Rect>& square,
                    double hw, double pxPerUnit) {
    if (2 * hw * pxPerUnit > kMaxRectStrokePx) return;
    if (s.kind == rt::ShapeKind::Line && s.points.size() == 2) {
        if (auto r = uprightSegment(s.points[0], s.points[1], hw)) m.strokeRects.push_back(*r);
    } else if (square) {
        const rt::Rect b = *square;
        // Top and bottom bands run the full width; the sides fill in between.
        m.strokeRects = {{b.left - hw, b.top - hw, b.right + hw, b.top + hw},
                         {b.left - hw, b.bottom - hw, b.right + hw, b.bottom + hw},
                         {b.left - hw, b.top + hw, b.left + hw, b.bottom - hw},
                         {b.right - hw, b.top + hw, b.right + hw, b.bottom - hw}};
        if (b.height() <= 2 * hw) m.strokeRects.resize(2);
    }
}

}  // namespace

ShapeMesh tessellateShape(const rt::Shape& s, double pxPerUnit) {
    ShapeMesh m;
    bool closed = true;
    bool convex = false;
    std::optional<rt::Rect> square;  // a rect with square corners
    switch (s.kind) {
        case rt::ShapeKind::Rect:
            appendRoundRect(m.outline, s.x, s.y, s.w, s.h, s.radius, pxPerUnit);
            if (m.outline.size() == 4) square = box(s.x, s.y, s.w, s.h);
            convex = true;
            break;
        case rt::ShapeKind::Ellipse:
            appendEllipse(m.outline, s.x, s.y, s.w, s.h, pxPerUnit);
            convex = true;
            break;
        case rt::ShapeKind::Poly:
            m.outline.assign(s.points.begin(), s.points.end());
            break;
        case rt::ShapeKind::Line:
            m.outline.assign(s.points.begin(), s.points.end());
            closed = false;
            break;
        case rt::ShapeKind::Text:
            return m;
    }
    if (closed && s.fill && s.fill->a > 0) {
        m.convexFill = fillPolygon(m.fill, m.outline, convex);
        if (!m.fill.empty()) m.fillRect = square;
        for (const rt::Point& p : m.fill.points) m.bounds.include(p);
    }
    if (s.stroke && s.stroke->a > 0) {
        // Never thinner than a pixel, or thin lines break up when the window is small.
        const double hw = std::max(s.lineWidth / 2, 0.5 / pxPerUnit);
        strokePath(m.stroke, m.outline, closed, hw, pxPerUnit);
        if (!m.stroke.empty()) addStrokeRects(m, s, square, hw, pxPerUnit);
        for (const rt::Point& p : m.stroke.points) m.bounds.include(p);
        for (const rt::Rect& r : m.strokeRects) m.bounds.include(r);
    }
    if (!closed) m.outline.clear();
    return m;
}

std::size_t ShapeMeshes::Hash::operator()(const Key& k) const {
    const std::size_t h = std::hash<const void*>{}(k.shape);
    return h ^ (static_cast<std::size_t>(k.level) * 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

const ShapeMesh& ShapeMeshes::get(const rt::Shape& shape, double pxPerUnit) {
    const int level = levelOf(pxPerUnit);
    Entry& e = entries_[Key{&shape, level}];
    if (e.usedInFrame == 0 || !sameGeometry(e.source, shape)) {
        e.source = shape;
        // At the top of the step, so curves are never coarser than the scale asks.
        e.mesh = tessellateShape(shape, std::exp2(level / 4.0));
        e.mesh.id = ++lastId_;
    }
    e.usedInFrame = frame_;
    return e.mesh;
}

void ShapeMeshes::endFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_,
                  [&](const auto& kv) { return kv.second.usedInFrame + kKeepFrames < frame_; });
}

}  // namespace render
