/*
 * Turns window and touch points into stage units by first scaling them to drawable pixels, then
 * undoing the offset and scale of the placement fitted in the constructor.
 */
#include "app/window/letterbox.hpp"

#include <algorithm>

namespace app {

Letterbox::Letterbox(int outputW, int outputH, int windowW, int windowH)
    : placement_(render::Placement::fitting(outputW, outputH)) {
    // The floor of 1 keeps a zero window size from dividing by zero; 1600 output pixels over 800
    // window units give 2.
    pixelsPerUnitX_ = static_cast<double>(placement_.outputW) / std::max(1, windowW);
    pixelsPerUnitY_ = static_cast<double>(placement_.outputH) / std::max(1, windowH);
}

rt::Point Letterbox::fromPixels(double x, double y) const {
    const render::Placement& p = placement_;
    return {(x - p.x) * kStageWidth / p.w, (y - p.y) * kStageHeight / p.h};
}

rt::Point Letterbox::fromWindow(double x, double y) const {
    return fromPixels(x * pixelsPerUnitX_, y * pixelsPerUnitY_);
}

rt::Point Letterbox::fromShare(double x, double y) const {
    return fromPixels(x * placement_.outputW, y * placement_.outputH);
}

bool Letterbox::onStage(rt::Point p) {
    return p.x >= 0 && p.x < kStageWidth && p.y >= 0 && p.y < kStageHeight;
}

}  // namespace app
