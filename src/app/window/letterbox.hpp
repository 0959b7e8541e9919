// Window and touch points to stage units through the letterbox: the stage as large as the
// window allows with its aspect kept, centred, black bars around it (render::Placement).
#pragma once

#include "app/render/frame_painter.hpp"
#include "runtime/geometry.hpp"

namespace app {

inline constexpr int kStageWidth = render::kStageWidthPx;
inline constexpr int kStageHeight = render::kStageHeightPx;

class Letterbox {
  public:
    Letterbox() = default;
    // `outputW` x `outputH`: the drawable pixels; `windowW` x `windowH`: the window's size in
    // the units of its mouse events (fewer than the pixels on a high-density display).
    Letterbox(int outputW, int outputH, int windowW, int windowH);

    const render::Placement& placement() const { return placement_; }

    // A mouse point in window units, in stage units (beyond 0..800 x 0..500 on a bar).
    rt::Point fromWindow(double x, double y) const;
    // A touch point given as a share 0..1 of the window's width and height, in stage units.
    rt::Point fromShare(double x, double y) const;
    // Whether a stage point lies on the stage rather than on a bar.
    static bool onStage(rt::Point p);

  private:
    rt::Point fromPixels(double x, double y) const;

    render::Placement placement_;
    double pixelsPerUnitX_ = 1, pixelsPerUnitY_ = 1;  // output pixels per window unit
};

}  // namespace app
