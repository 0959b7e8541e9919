// Points, rectangles and 2D affine transforms in stage units.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    // Bit for bit the same point.
    bool sameAs(const Point& o) const { return std::memcmp(this, &o, sizeof(Point)) == 0; }
};

struct Rect {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    static Rect fromBox(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
    bool empty() const { return !(left <= right && top <= bottom); }
    double width() const { return empty() ? 0 : right - left; }
    double height() const { return empty() ? 0 : bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    void include(Point p) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    void include(const Rect& r) {
        if (r.empty()) return;
        include(Point{r.left, r.top});
        include(Point{r.right, r.bottom});
    }
    bool contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    bool intersects(const Rect& r) const {
        return !empty() && !r.empty() && left <= r.right && r.left <= right && top <= r.bottom &&
               r.top <= bottom;
    }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        // Most objects are upright: spare the sine and cosine (exactly 0 and 1 there).
        const double r = rotationDeg * M_PI / 180.0;
        const double cs = rotationDeg == 0 ? 1.0 : std::cos(r);
        const double sn = rotationDeg == 0 ? 0.0 : std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    // this * other: apply `other` first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverse() const {
        const double det = a * d - b * c;
        if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Bit for bit the same matrix (so anything worked out from it comes out the same).
    bool sameAs(const Matrix& o) const { return std::memcmp(this, &o, sizeof(Matrix)) == 0; }
    Rect apply(const Rect& r) const {
        Rect out;
        if (r.empty()) return out;
        out.include(apply(Point{r.left, r.top}));
        out.include(apply(Point{r.right, r.top}));
        out.include(apply(Point{r.left, r.bottom}));
        out.include(apply(Point{r.right, r.bottom}));
        return out;
    }
};

}  // namespace rt
