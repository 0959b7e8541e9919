// Turning outlines into triangles: fills, strokes and the inner glow band. Pure geometry, no SDL.
#pragma once

#include <span>
#include <vector>

#include "runtime/geometry.hpp"

namespace render {

// Triangles in one 2D space. A weight scales the alpha of its vertex (1 but in gradients).
struct Mesh {
    std::vector<rt::Point> points;
    std::vector<float> weights;
    std::vector<int> indices;

    int add(rt::Point p, float weight = 1.0F) {
        points.push_back(p);
        weights.push_back(weight);
        return static_cast<int>(points.size()) - 1;
    }
    void triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void clear() {
        points.clear();
        weights.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
};

// Segments for an arc of `angle` radians and `radiusPx` device pixels, keeping the chord within
// a fraction of a pixel of the true curve.
int arcSegments(double radiusPx, double angle);

// Outlines, appended to `out`. `pxPerUnit` is how many device pixels one unit spans at most.
void appendRoundRect(std::vector<rt::Point>& out, double x, double y, double w, double h,
                     double radius, double pxPerUnit);
void appendEllipse(std::vector<rt::Point>& out, double x, double y, double w, double h,
                   double pxPerUnit);

// The triangles of a convex polygon of `n` corners as a zigzag strip, by their corners' indices:
// no long slivers from one corner, which software rasterisers pay for by their bounding boxes,
// and which fold first when snapped.
template <class Triangle>
void zigzagStrip(int n, Triangle&& triangle) {
    int lo = 0, hi = n - 1;
    for (bool fromLo = true; hi - lo >= 2; fromLo = !fromLo) {
        if (fromLo) {
            triangle(lo, lo + 1, hi);
            ++lo;
        } else {
            triangle(lo, hi - 1, hi);
            --hi;
        }
    }
}

// Fills a simple polygon of either winding; concave ones are ear clipped. `convex` skips the
// check when the caller knows. True when the polygon was convex: then the points added are its
// corners in order, joined by a strip of triangles.
bool fillPolygon(Mesh& mesh, std::span<const rt::Point> outline, bool convex = false);

// A stroke of half width `halfWidth` centred on the path, with round joins (and round caps when
// open).
void strokePath(Mesh& mesh, std::span<const rt::Point> path, bool closed, double halfWidth,
                double pxPerUnit);

// A band `width` wide along the inside of a closed outline, fading from weight 1 at the edge to 0.
void innerBand(Mesh& mesh, std::span<const rt::Point> outline, double width);

// Signed area (positive for counter-clockwise in a y-up frame) and perimeter of a closed outline.
double signedArea(std::span<const rt::Point> outline);
double perimeter(std::span<const rt::Point> outline);

}  // namespace render
