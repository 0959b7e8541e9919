// The flat list of draw commands one frame produces; a backend only renders this.
#pragma once

#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/shape.hpp"

namespace rt {

struct DrawCommand {
    const Shape* shape = nullptr;       // owned by the content library, valid while it lives
    const std::string* text = nullptr;  // overrides shape->text for text fields
    Matrix transform;                   // shape space -> stage space
    double alpha = 1;                   // product of the ancestors' alpha, 0..1
    bool glow = false;                  // draw the yellow inner glow of a highlighted object
    // The shape is content art: it never changes, and no other shape comes to its address
    // while the content lives, so the same address draws the same shape.
    bool contentArt = false;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace rt
