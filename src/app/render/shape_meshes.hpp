// Each shape's triangles, tessellated once in the shape's own coordinates and kept while it is
// drawn; a frame only transforms them.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/render/tessellate.hpp"
#include "runtime/shape.hpp"

namespace render {

struct ShapeMesh {
    Mesh fill;                          // empty when the shape has no fill
    bool convexFill = false;            // fill's points are the corners of a convex polygon
    Mesh stroke;                        // empty when it has no stroke
    std::vector<rt::Point> outline;     // the closed outline, for the glow band
    std::optional<rt::Rect> fillRect;   // a square-cornered box: filled as a rectangle when upright
    std::vector<rt::Rect> strokeRects;  // thin strokes along axis-aligned edges, likewise
    rt::Rect bounds;                    // everything drawn, in shape coordinates
    // Names these meshes: ShapeMeshes gives every tessellation a number of its own, never
    // reused (0: not from ShapeMeshes).
    std::uint64_t id = 0;
};

class ShapeMeshes {
  public:
    // Meshes of `shape` fine enough for `pxPerUnit` device pixels per unit. The reference stays
    // valid until endFrame(). A shape changed in place, or another one at the same address, is
    // tessellated again.
    const ShapeMesh& get(const rt::Shape& shape, double pxPerUnit);
    // Forgets meshes that no frame has asked for in a while.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Key {
        const rt::Shape* shape = nullptr;
        int level = 0;  // quarter steps of log2(pixels per unit)
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        rt::Shape source;  // what the mesh was made from
        ShapeMesh mesh;
        std::uint64_t usedInFrame = 0;
    };

    std::unordered_map<Key, Entry, Hash> entries_;
    std::uint64_t frame_ = 1;
    std::uint64_t lastId_ = 0;
};

// A mesh of `shape` at `pxPerUnit`, made afresh.
ShapeMesh tessellateShape(const rt::Shape& shape, double pxPerUnit);

}  // namespace render
