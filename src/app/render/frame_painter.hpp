// The last finished picture, kept in a render target and brought up to date by repainting only
// the rectangles where the draw list changed. A frame in which nothing changed draws nothing.
// Below the first command that changes, the list is kept as a second picture, the base: where a
// frame repaints much, it copies the base and draws only the commands above it.
#pragma once

#include <SDL.h>

#include <vector>

#include "app/render/frame_damage.hpp"
#include "app/render/sdl_handles.hpp"
#include "app/render/sdl_renderer.hpp"

namespace render {

class FramePainter {
  public:
    // Both must outlive the painter; `drawer` draws with `renderer`.
    FramePainter(SDL_Renderer* renderer, SdlRenderer& drawer);

    // Brings the picture to `list` on a black ground at `width` x `height` pixels (the stage
    // stretched over them). False when it already showed `list`: then nothing was drawn.
    // Throws std::runtime_error if SDL cannot make the render target.
    bool paint(const rt::DrawList& list, int width, int height);
    // Copies the picture onto the renderer's window (its default target).
    void copyToWindow() const;
    // A window's frame: paints `list` and, when anything changed or `force` (the window lost
    // its picture), shows the picture. Whether it presented.
    bool show(const rt::DrawList& list, int width, int height, bool force);
    // The target's contents were lost (a device reset): the next paint() draws everything.
    void invalidate();

    // The rectangles the last paint() repainted, in pixels.
    const std::vector<rt::Rect>& lastDamage() const { return lastDamage_; }
    SDL_Texture* target() const { return target_.get(); }

  private:
    TexturePtr makeTarget(int width, int height) const;
    // The first command to draw over the base this frame (0: no base).
    std::size_t prepareBase(const rt::DrawList& list, double scaleX, double scaleY);
    void drawRange(const rt::DrawList& list, std::size_t from, std::size_t to, double scaleX,
                   double scaleY);

    SDL_Renderer* renderer_;
    SdlRenderer& drawer_;
    TexturePtr target_;
    TexturePtr base_;            // the picture of the first baseCount_ commands, made when needed
    std::size_t baseCount_ = 0;  // 0: the base shows nothing that can be used
    int width_ = 0;
    int height_ = 0;
    FrameDamage damage_;
    std::vector<rt::Rect> lastDamage_;
    rt::DrawList inRect_;  // scratch: the commands that touch one repainted rectangle
};

}  // namespace render
