// Each shape is tessellated once per scale step, again when it changes, and plain boxes and thin
// upright strokes come out as rectangles.
#include "app/render/shape_meshes.hpp"

#include <gtest/gtest.h>

namespace {

rt::Shape shape(rt::ShapeKind kind) {
    rt::Shape s;
    s.kind = kind;
    s.x = 10, s.y = 20, s.w = 100, s.h = 50;
    s.fill = rt::Color{200, 100, 50, 255};
    return s;
}

TEST(ShapeMeshes, KeptWhileTheShapeStaysTheSameAndRemadeWhenItChanges) {
    render::ShapeMeshes meshes;
    rt::Shape s = shape(rt::ShapeKind::Ellipse);
    const render::ShapeMesh* first = &meshes.get(s, 1.0);
    const std::size_t points = first->fill.points.size();
    const std::uint64_t firstId = first->id;
    EXPECT_NE(firstId, 0u);
    EXPECT_EQ(&meshes.get(s, 0.95), first);  // the same scale step
    EXPECT_EQ(first->id, firstId);
    // Far larger on screen: more segments.
    EXPECT_GT(meshes.get(s, 8.0).fill.points.size(), points);
    EXPECT_EQ(meshes.size(), 2u);
    // Changed in place, as another shape at the same address would be: a mesh under a name of
    // its own, so that nothing kept for the old one is taken for it.
    s.w = 400;
    EXPECT_EQ(meshes.get(s, 1.0).bounds.right, 410);
    const std::uint64_t wideId = meshes.get(s, 1.0).id;
    EXPECT_NE(wideId, firstId);
    s.kind = rt::ShapeKind::Poly;
    s.points = {{0, 0}, {30, 0}, {0, 30}};
    EXPECT_EQ(meshes.get(s, 1.0).bounds.right, 30);
    EXPECT_NE(meshes.get(s, 1.0).id, wideId);
    EXPECT_NE(meshes.get(s, 1.0).id, firstId);
}

TEST(ShapeMeshes, PlainBoxesAndThinUprightStrokesAreRectangles) {
    struct Case {
        const char* what;
        rt::Shape shape;
        bool fillRect;
        std::size_t strokeRects;
    };
    rt::Shape rounded = shape(rt::ShapeKind::Rect);
    rounded.radius = 6;
    rt::Shape outlined = shape(rt::ShapeKind::Rect);
    outlined.stroke = rt::Color{0, 0, 0, 255};
    outlined.lineWidth = 2;
    rt::Shape line = shape(rt::ShapeKind::Line);
    line.fill.reset();
    line.stroke = rt::Color{0, 0, 0, 255};
    line.points = {{5, 0}, {5, 80}};
    rt::Shape thick = line;
    thick.lineWidth = 8;
    rt::Shape slanted = line;
    slanted.points = {{0, 0}, {40, 80}};
    const Case cases[] = {
        {"box", shape(rt::ShapeKind::Rect), true, 0},
        {"rounded box", rounded, false, 0},
        {"outlined box", outlined, true, 4},
        {"thin upright line", line, false, 1},
        {"thick line", thick, false, 0},
        {"slanted line", slanted, false, 0},
        {"ellipse", shape(rt::ShapeKind::Ellipse), false, 0},
    };
    for (const Case& c : cases) {
        const render::ShapeMesh m = render::tessellateShape(c.shape, 1.0);
        EXPECT_EQ(m.fillRect.has_value(), c.fillRect) << c.what;
        EXPECT_EQ(m.strokeRects.size(), c.strokeRects) << c.what;
        // The triangles are there too, for when the shape is turned.
        EXPECT_EQ(m.fill.empty(), !c.shape.fill.has_value()) << c.what;
    }
    // The outline's bands meet at the corners and cover the stroke's width outside the box.
    const render::ShapeMesh m = render::tessellateShape(outlined, 1.0);
    EXPECT_DOUBLE_EQ(m.bounds.left, 9);
    EXPECT_DOUBLE_EQ(m.bounds.bottom, 71);
}

}  // namespace
