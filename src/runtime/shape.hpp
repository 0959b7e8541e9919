// One piece of authored vector art: a filled/outlined shape or a line of text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/color.hpp"
#include "runtime/geometry.hpp"

namespace rt {

enum class ShapeKind { Rect, Ellipse, Poly, Line, Text };
enum class TextAlign { Left, Center, Right };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    double x = 0, y = 0, w = 0, h = 0;  // box of rect, ellipse and text
    double radius = 0;                  // rect corners
    std::vector<Point> points;          // poly (closed) and line (open)
    std::optional<Color> fill;
    std::optional<Color> stroke;
    double lineWidth = 2;
    std::string text;
    double textSize = 16;
    TextAlign align = TextAlign::Left;
    bool bold = false;

    Rect bounds() const;
    bool contains(Point p) const;  // in the shape's own coordinates
    // A box outside which contains() is false, with room to spare for rounding.
    Rect touchReach() const;
};

}  // namespace rt
