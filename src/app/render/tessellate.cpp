/*
 * Turns shape outlines into indexed triangles in the shape's own units; the pixel scale decides
 * only how finely curves are split. The append functions produce closed outlines, which
 * fillPolygon, strokePath and innerBand then consume. Those three first drop repeated and
 * non-finite points, because later steps divide by the distance between neighbours. They append to
 * the mesh they are given, so it may already hold points. The sign of the area tells which way an
 * outline runs, so both directions are accepted.
 */
#include "app/render/tessellate.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {
namespace {

using rt::Point;

constexpr double kPi = std::numbers::pi;
constexpr double kSamePoint = 1e-7;  // units; closer points are one point
constexpr double kSmoothTurn = 0.3;  // radians; gentler joins are mitred

Point operator+(Point p, Point q) {
    return {p.x + q.x, p.y + q.y};
}
Point operator-(Point p, Point q) {
    return {p.x - q.x, p.y - q.y};
}
Point operator*(double k, Point p) {
    return {k * p.x, k * p.y};
}
double dot(Point p, Point q) {
    return p.x * q.x + p.y * q.y;
}
double cross(Point p, Point q) {
    return p.x * q.y - p.y * q.x;
}
// Twice the signed area of triangle abc: positive when the path turns at b towards normalOf of a
// -> b, negative when it turns the other way, zero on a line.
double cross(Point a, Point b, Point c) {
    return cross(b - a, c - a);
}
double length(Point p) {
    return std::hypot(p.x, p.y);
}
// d turned a quarter towards +y.
Point normalOf(Point d) {
    return {-d.y, d.x};
}
Point rotate(Point v, double angle) {
    const double cs = std::cos(angle), sn = std::sin(angle);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}
bool same(Point p, Point q) {
    return std::abs(p.x - q.x) < kSamePoint && std::abs(p.y - q.y) < kSamePoint;
}

// Drops repeated points (and the closing repeat of the first one on closed outlines).
std::vector<Point> cleaned(std::span<const Point> in, bool closed) {
    std::vector<Point> out;
    out.reserve(in.size());
    for (const Point& p : in) {
        // A NaN would compare as different from its neighbour and be kept, so it has to go before
        // the test below.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // Compares with the last point kept, not the last one read, so a slow creep of tiny steps
        // still yields a point once it adds up to kSamePoint.
        if (out.empty() || !same(out.back(), p)) out.push_back(p);
    }
    while (closed && out.size() > 1 && same(out.front(), out.back())) out.pop_back();
    return out;
}

// Whether b lies on the straight run from a on to c.
bool onRun(Point a, Point b, Point c) {
    // The positive dot product rules out a spike that doubles back. The cross product is scaled by
    // both lengths, so the limit is a sine of 1e-9 however long the segments are.
    const Point u = b - a, v = c - b;
    const double cr = cross(u, v);
    return dot(u, v) > 0 && cr * cr <= 1e-18 * dot(u, u) * dot(v, v);
}

// Also drops points on a straight run, which ear clipping cannot cut off.
void dropCollinear(std::vector<Point>& pts) {
    // Compacts in place: `kept` cannot overtake the point being read, and a new point may remove
    // several earlier ones.
    std::size_t kept = 0;
    for (const Point& p : pts) {
        while (kept >= 2 && onRun(pts[kept - 2], pts[kept - 1], p)) --kept;
        pts[kept++] = p;
    }
    pts.resize(kept);
    // Round the corner where the outline closes.
    std::size_t first = 0;
    // Either end of the list may lie inside a run. A 2 x 2 square started halfway along its top
    // edge, (1,0) (2,0) (2,2) (0,2) (0,0), loses (1,0) here by moving `first` on. At least three
    // points must remain for the indices to name different ones.
    while (pts.size() - first >= 3) {
        if (onRun(pts[pts.size() - 2], pts.back(), pts[first])) {
            pts.pop_back();
        } else if (onRun(pts.back(), pts[first], pts[first + 1])) {
            ++first;
        } else {
            break;
        }
    }
    pts.erase(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(first));
}

// `sign` is the outline's direction, 1 or -1, so every corner must turn that way; flat corners
// pass.
bool isConvex(const std::vector<Point>& pts, double sign) {
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (sign * cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) < 0) return false;
    }
    return true;
}

// Needs at least three points, already added to the mesh from `base` on. The uncut outline is a
// ring linked through prev and next; cutting a corner unlinks it, and n points give n - 2
// triangles.
void earClip(Mesh& mesh, const std::vector<Point>& pts, int base, double sign) {
    const int n = static_cast<int>(pts.size());
    std::vector<int> prev(pts.size()), next(pts.size());
    for (int i = 0; i < n; ++i) {
        prev[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    auto at = [&](int i) -> const Point& { return pts[i]; };
    auto isEar = [&](int p, int i, int q) {
        const Point &a = at(p), &b = at(i), &c = at(q);
        if (sign * cross(a, b, c) <= 0) return false;
        // Starts past q and stops at p, so only uncut points other than the triangle's own corners
        // are tested.
        for (int v = next[q]; v != p; v = next[v]) {
            const Point& x = at(v);
            // Where an outline touches itself, another point can sit exactly on a corner; counted
            // as inside, it would block that ear.
            if (same(x, a) || same(x, b) || same(x, c)) continue;
            if (sign * cross(a, b, x) >= 0 && sign * cross(b, c, x) >= 0 &&
                sign * cross(c, a, x) >= 0) {
                return false;
            }
        }
        return true;
    };

    int remaining = n;
    int i = 0;
    // Failures since the last cut. With 5 corners left, the sixth failure means each has been
    // tried, and the next is cut regardless.
    int misses = 0;
    bool back = true;
    while (remaining > 3) {
        const int p = prev[i];
        const int q = next[i];
        // A self-crossing outline may have no ear left: cut one anyway so we always finish.
        if (isEar(p, i, q) || misses > remaining) {
            mesh.triangle(base + p, base + i, base + q);
            next[p] = q;
            prev[q] = p;
            --remaining;
            misses = 0;
            // Try the neighbours by turns, back and forth: on convex stretches that cuts a
            // zigzag strip, not a fan.
            i = back ? p : q;
            back = !back;
        } else {
            ++misses;
            i = q;
        }
    }
    mesh.triangle(base + prev[i], base + i, base + next[i]);
}

}  // namespace

// A chord over an angle s strays r * (1 - cos(s / 2)) from its arc, which is solved for s at the
// tolerance. A quarter turn at 10 px has a step of about 0.448, and 1.571 / 0.448 = 3.5 gives 4
// segments.
int arcSegments(double radiusPx, double angle) {
    angle = std::abs(angle);
    if (angle <= 0) return 1;
    constexpr double kTolerancePx = 0.25;
    // Tiny radii take one segment per quarter turn, as acos has no answer once the radius falls
    // below half the tolerance. Written negated so that NaN lands here too.
    if (!(radiusPx > 2 * kTolerancePx)) {
        return std::max(1, static_cast<int>(std::ceil(angle / (kPi / 2))));
    }
    const double step = 2 * std::acos(1 - kTolerancePx / radiusPx);
    return std::clamp(static_cast<int>(std::ceil(angle / step)), 1, 256);
}

void appendRoundRect(std::vector<Point>& out, double x, double y, double w, double h, double radius,
                     double pxPerUnit) {
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    // At most half the shorter side, so corners cannot overlap: a 10 x 4 box asked for radius 5
    // gets 2.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    // Exactly four points come out only here, since rounded corners give at least eight;
    // tessellateShape relies on that count to recognise a square box.
    if (r <= 0) {
        out.insert(out.end(), {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
        return;
    }
    const int n = arcSegments(r * pxPerUnit, kPi / 2);
    const Point centres[4] = {
        {x + r, y + r}, {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}};
    for (int corner = 0; corner < 4; ++corner) {
        const double start = kPi + corner * kPi / 2;  // top left corner starts pointing left
        // Both ends of each arc are emitted. When the radius is half a side, two arcs meet in a
        // repeated point, which the consumers drop.
        for (int i = 0; i <= n; ++i) {
            const double t = start + (kPi / 2) * i / n;
            out.push_back(
                {centres[corner].x + r * std::cos(t), centres[corner].y + r * std::sin(t)});
        }
    }
}

void appendEllipse(std::vector<Point>& out, double x, double y, double w, double h,
                   double pxPerUnit) {
    const double rx = std::abs(w) / 2, ry = std::abs(h) / 2;
    const Point c{x + w / 2, y + h / 2};
    // The larger radius sets the count, so a flat ellipse is still fine enough along its long
    // axis.
    const int n = std::max(8, arcSegments(std::max(rx, ry) * pxPerUnit, 2 * kPi));
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * i / n;
        out.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
    }
}

// Sums cross products over the edges, with j trailing i from the last point so the closing edge
// counts. Positive in appendRoundRect's order: (0,0) (2,0) (2,1) (0,1) gives 2. An empty outline
// gives 0, as the loop does not run.
double signedArea(std::span<const Point> outline) {
    double twice = 0;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        twice += cross(outline[j], outline[i]);
    }
    return twice / 2;
}

double perimeter(std::span<const Point> outline) {
    double sum = 0;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        sum += length(outline[i] - outline[j]);
    }
    return sum;
}

// Returns true only when the points added are the corners of a convex polygon; false also covers
// an outline too small to fill, which leaves the mesh untouched. Passing `convex` is the caller's
// promise and skips the test.
bool fillPolygon(Mesh& mesh, std::span<const Point> outline, bool convex) {
    std::vector<Point> pts = cleaned(outline, true);
    if (!convex) dropCollinear(pts);
    if (pts.size() < 3) return false;
    const double area = signedArea(pts);
    if (std::abs(area) < 1e-12) return false;
    const double sign = area > 0 ? 1 : -1;

    const int base = static_cast<int>(mesh.points.size());
    for (const Point& p : pts) mesh.add(p);
    const int n = static_cast<int>(pts.size());
    if (convex || isConvex(pts, sign)) {
        zigzagStrip(n, [&](int a, int b, int c) { mesh.triangle(base + a, base + b, base + c); });
        return true;
    }
    earClip(mesh, pts, base, sign);
    return false;
}

// Works in two passes: joins and caps create the vertices around each path point, then the
// segments are filled between them. A path that cleans down to one point draws nothing.
void strokePath(Mesh& mesh, std::span<const Point> path, bool closed, double halfWidth,
                double pxPerUnit) {
    const std::vector<Point> pts = cleaned(path, closed);
    const std::size_t n = pts.size();
    if (n < 2 || !(halfWidth > 0)) return;
    if (n == 2) closed = false;  // there and back is an open line
    const double hw = halfWidth;
    const double hwPx = hw * pxPerUnit;

    const std::size_t segments = closed ? n : n - 1;
    std::vector<Point> dir(segments);
    std::vector<double> len(segments);
    for (std::size_t j = 0; j < segments; ++j) {
        const Point d = pts[(j + 1) % n] - pts[j];
        len[j] = length(d);
        // The length cannot be zero, since cleaned() leaves neighbours at least kSamePoint apart.
        dir[j] = (1 / len[j]) * d;
    }

    // Per vertex: where the incoming segment ends and the outgoing one starts, left and right,
    // and the path point itself where a round join or cap fans out from it (else -1). Segments,
    // joins and caps all meet at these shared vertices, so no edge ends in the middle of another
    // and rasterisers leave no cracks or double pixels.
    std::vector<int> inL(n), inR(n), outL(n), outR(n), mid(n, -1);

    // Fills the sector at p swept from offset `from` by the signed angle `sweep`. `first` and
    // `last` already exist, so only the points between are added: a quarter turn at a half width
    // of 10 px takes 4 steps and 3 new points.
    auto fan = [&](int centre, Point p, Point from, double sweep, int first, int last) {
        const int steps = arcSegments(hwPx, sweep);
        int prevIndex = first;
        for (int i = 1; i < steps; ++i) {
            const int q = mesh.add(p + rotate(from, sweep * i / steps));
            mesh.triangle(centre, prevIndex, q);
            prevIndex = q;
        }
        mesh.triangle(centre, prevIndex, last);
    };

    auto join = [&](std::size_t k, std::size_t a, std::size_t b) {
        const Point p = pts[k];
        const Point na = normalOf(dir[a]), nb = normalOf(dir[b]);
        const double cr = cross(dir[a], dir[b]);
        const double dt = dot(dir[a], dir[b]);
        // Going straight on needs one pair of vertices. The dot product keeps out a full turn
        // back, whose cross product is also near zero.
        if (std::abs(cr) < 1e-9 && dt > 0) {
            inL[k] = outL[k] = mesh.add(p + hw * na);
            inR[k] = outR[k] = mesh.add(p - hw * na);
            return;
        }
        const double turn = std::atan2(cr, dt);
        const double side = turn >= 0 ? 1 : -1;  // +1: turning towards the normal, inner side
        // The fan starts at the incoming segment's outer normal; turning it by `turn` lands on the
        // outgoing one's.
        const Point outerFrom = -side * hw * na;
        // How far the inner corner lies back along both segments. It may use half of the shorter
        // one, leaving the rest for the join at its other end: half width 2 at a right angle pulls
        // back 2, so both must be at least 4 long.
        const double pullBack = hw * std::tan(std::abs(turn) / 2);
        const bool innerMiter =
            std::abs(turn) < kPi - 1e-6 && pullBack <= 0.5 * std::min(len[a], len[b]);
        // Has length hw / cos(turn / 2), about 1.41 hw at a right angle. On a full turn back 1 +
        // dt reaches zero, and innerMiter being false keeps the result unused.
        const Point miter = (hw / (1 + dt)) * (na + nb);
        if (innerMiter && std::abs(turn) < kSmoothTurn) {
            // Along a curve: a miter is as good as round and adds no slivers.
            inL[k] = outL[k] = mesh.add(p + miter);
            inR[k] = outR[k] = mesh.add(p - miter);
            return;
        }
        int innerIn = 0, innerOut = 0;
        if (innerMiter) {
            innerIn = innerOut = mesh.add(p + side * miter);
        } else {
            // Segments too short for the inner corner: let them overlap on the inside.
            innerIn = mesh.add(p + side * hw * na);
            innerOut = mesh.add(p + side * hw * nb);
        }
        const int outerIn = mesh.add(p + outerFrom);
        const int outerOut = mesh.add(p - side * hw * nb);
        mid[k] = mesh.add(p);
        fan(mid[k], p, outerFrom, turn, outerIn, outerOut);
        // Left is the side of the normal, so it is the inner side exactly when the path turns
        // towards the normal.
        if (side > 0) {
            inL[k] = innerIn, outL[k] = innerOut, inR[k] = outerIn, outR[k] = outerOut;
        } else {
            inR[k] = innerIn, outR[k] = innerOut, inL[k] = outerIn, outL[k] = outerOut;
        }
    };

    if (closed) {
        for (std::size_t k = 0; k < n; ++k) join(k, (k + n - 1) % n, k);
    } else {
        for (std::size_t k = 1; k + 1 < n; ++k) join(k, k - 1, k);
        // Round caps.
        const Point n0 = normalOf(dir.front());
        mid[0] = mesh.add(pts[0]);
        outL[0] = mesh.add(pts[0] + hw * n0);
        outR[0] = mesh.add(pts[0] - hw * n0);
        // Half a turn from the left side passes behind the start; the end cap begins on the right
        // so that the same half turn passes in front.
        fan(mid[0], pts[0], hw * n0, kPi, outL[0], outR[0]);
        const Point n1 = normalOf(dir.back());
        const Point last = pts[n - 1];
        mid[n - 1] = mesh.add(last);
        inL[n - 1] = mesh.add(last + hw * n1);
        inR[n - 1] = mesh.add(last - hw * n1);
        fan(mid[n - 1], last, -1 * hw * n1, kPi, inR[n - 1], inL[n - 1]);
    }

    // Each segment as a quad, its ends split at the path point where a fan meets them.
    for (std::size_t s = 0; s < segments; ++s) {
        const std::size_t e = (s + 1) % n;
        const int sm = mid[s], em = mid[e];
        // Each end with a centre adds one triangle to the plain two, up to four.
        if (sm < 0 && em < 0) {
            mesh.triangle(outL[s], outR[s], inR[e]);
            mesh.triangle(outL[s], inR[e], inL[e]);
        } else if (em < 0) {
            mesh.triangle(outL[s], sm, inL[e]);
            mesh.triangle(sm, outR[s], inR[e]);
            mesh.triangle(sm, inR[e], inL[e]);
        } else if (sm < 0) {
            mesh.triangle(outL[s], outR[s], em);
            mesh.triangle(outL[s], em, inL[e]);
            mesh.triangle(outR[s], inR[e], em);
        } else {
            mesh.triangle(outL[s], sm, em);
            mesh.triangle(outL[s], em, inL[e]);
            mesh.triangle(sm, outR[s], inR[e]);
            mesh.triangle(sm, inR[e], em);
        }
    }
}

// Lays three rings of points, from the outline to `width` inside it, and joins neighbouring rings
// with triangles; the weights stored on the points make the fade.
void innerBand(Mesh& mesh, std::span<const Point> outline, double width) {
    const std::vector<Point> pts = cleaned(outline, true);
    const std::size_t n = pts.size();
    if (n < 3 || !(width > 0)) return;
    const double area = signedArea(pts);
    if (std::abs(area) < 1e-12) return;
    const double inward = area > 0 ? 1 : -1;

    // Rings at these fractions of the width, with these weights: a quick falloff near the edge
    // and a long soft tail reads as a glow.
    constexpr double kAt[] = {0.0, 0.3, 1.0};
    constexpr float kWeight[] = {1.0F, 0.45F, 0.0F};
    constexpr std::size_t kRings = std::size(kAt);
    constexpr double kMiterLimit = 3;

    std::vector<Point> offset(n);
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = pts[(k + n - 1) % n], p = pts[k], b = pts[(k + 1) % n];
        const Point na = inward * normalOf((1 / length(p - a)) * (p - a));
        const Point nb = inward * normalOf((1 / length(b - p)) * (b - p));
        // Scales the sum of the normals so that both edges move inward by the full width: at a
        // right angle the offset is 1.41 long. Past a turn of about 141 degrees it is cut to
        // kMiterLimit, and where the edges double back one normal stands in.
        const double denom = 1 + dot(na, nb);
        Point m = denom > 1e-6 ? (1 / denom) * (na + nb) : na;
        const double ml = length(m);
        if (ml > kMiterLimit) m = (kMiterLimit / ml) * m;
        offset[k] = m;
    }

    const int base = static_cast<int>(mesh.points.size());
    for (std::size_t r = 0; r < kRings; ++r) {
        for (std::size_t k = 0; k < n; ++k) {
            mesh.add(pts[k] + (kAt[r] * width) * offset[k], kWeight[r]);
        }
    }
    const int ni = static_cast<int>(n);
    for (int r = 0; r + 1 < static_cast<int>(kRings); ++r) {
        for (int k = 0; k < ni; ++k) {
            const int k1 = (k + 1) % ni;
            // Rings are stored one after another, so the same corner one ring further in is n
            // indices on. A square gives 12 points and 16 triangles.
            const int o0 = base + r * ni + k, o1 = base + r * ni + k1;
            const int i0 = o0 + ni, i1 = o1 + ni;
            mesh.triangle(o0, o1, i1);
            mesh.triangle(o0, i1, i0);
        }
    }
}

}  // namespace render
