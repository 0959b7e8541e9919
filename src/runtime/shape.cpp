/*
 * Computes the box a shape draws in and decides whether a point touches it. bounds() allows for
 * the outline, while touchReach() gives a looser box for ruling points out early. A change to
 * contains() must keep its hits within touchReach().
 */
#include "runtime/shape.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Even-odd rule: counts the edges crossed by a ray going right from p. In the square (0,0) to
// (10,10), p = (5,5) crosses only the edge x = 10, so it is inside.
bool insidePolygon(const std::vector<Point>& pts, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // The first test passes only edges whose ends differ in y, so the division never meets a
        // zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // t is the nearest point's place along the segment; a zero-length segment uses a itself.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

Rect Shape::bounds() const {
    Rect r;
    switch (kind) {
        case ShapeKind::Rect:
        case ShapeKind::Ellipse:
        case ShapeKind::Text:
            r = Rect::fromBox(x, y, w, h);
            break;
        case ShapeKind::Poly:
        case ShapeKind::Line:
            for (const Point& p : points) r.include(p);
            break;
    }
    if (stroke && kind != ShapeKind::Text && !r.empty()) {
        // Half the outline lies outside the edge: width 2 adds 1 on each side.
        const double half = lineWidth / 2;
        r = {r.left - half, r.top - half, r.right + half, r.bottom + half};
    }
    return r;
}

Rect Shape::touchReach() const {
    Rect r;
    if (kind == ShapeKind::Poly || kind == ShapeKind::Line) {
        for (const Point& p : points) r.include(p);
    } else {
        r = Rect::fromBox(x, y, w, h);
    }
    if (r.empty()) return r;
    // A line is touched up to a point beyond half its width (see contains).
    constexpr double kRoundingRoom = 1;
    // Line width 4 gives 4 / 2 + 1 = 3, plus 1 of room: 4 on each side.
    const double reach =
        kRoundingRoom + (kind == ShapeKind::Line ? std::max(0.0, lineWidth / 2 + 1) : 0.0);
    return {r.left - reach, r.top - reach, r.right + reach, r.bottom + reach};
}

bool Shape::contains(Point p) const {
    switch (kind) {
        case ShapeKind::Rect:
        case ShapeKind::Text:
            return Rect::fromBox(x, y, w, h).contains(p);
        case ShapeKind::Ellipse: {
            // Also keeps the divisions below from meeting a zero radius.
            if (w <= 0 || h <= 0) return false;
            const double nx = (p.x - (x + w / 2)) / (w / 2);
            const double ny = (p.y - (y + h / 2)) / (h / 2);
            return nx * nx + ny * ny <= 1.0;
        }
        case ShapeKind::Poly:
            return points.size() >= 3 && insidePolygon(points, p);
        case ShapeKind::Line:
            for (std::size_t i = 1; i < points.size(); ++i) {
                if (distanceToSegment(p, points[i - 1], points[i]) <= lineWidth / 2 + 1)
                    return true;
            }
            return false;
    }
    return false;
}

}  // namespace rt
