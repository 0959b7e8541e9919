// The last finished picture, kept in a render target and brought up to date by repainting only
// the rectangles where the draw list changed. A frame in which nothing changed draws nothing.
// Below the first command that changes, the list is kept as a second picture, the base: where a
// frame repaints much, it copies the base and draws only the commands above it.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "app/render/frame_damage.hpp"
#include "app/render/screenshot.hpp"
#include "app/render/sdl_handles.hpp"
#include "app/render/sdl_renderer.hpp"

namespace render {

// Where the stage lies in the output, in pixels: the picture is `w` x `h`, placed at x, y; the
// rest of the output is black.
struct Placement {
    int x = 0, y = 0, w = kStageWidthPx, h = kStageHeightPx;
    int outputW = kStageWidthPx, outputH = kStageHeightPx;
    bool operator==(const Placement&) const = default;

    // The stage as large as it fits in the output with its aspect kept, centred.
    static Placement fitting(int outputW, int outputH);
};

class FramePainter {
  public:
    // Where the finished picture is kept between frames.
    enum class Keeping {
        // In a render target of its own, copied to the output and presented whole each frame
        // that changed (what a GPU renderer must do).
        OwnTarget,
        // In the renderer's output itself: a software renderer on a window's surface, which
        // keeps its pixels. A frame draws only what changed there and updates only those
        // rectangles of the window (SDL_UpdateWindowSurfaceRects).
        WindowSurface,
    };

    // Both must outlive the painter; `drawer` draws with `renderer`.
    FramePainter(SDL_Renderer* renderer, SdlRenderer& drawer, Keeping keeping = Keeping::OwnTarget);

    // Brings the picture to `list` on a black ground at `width` x `height` pixels (the stage
    // stretched over them). False when it already showed `list`: then nothing was drawn.
    // Throws std::runtime_error if SDL cannot make a render target it needs.
    bool paint(const rt::DrawList& list, int width, int height);
    // Copies the picture onto the renderer's window (its default target), at `where`.
    void copyToWindow(const Placement& where) const;
    void copyToWindow() const { copyToWindow(Placement{0, 0, width_, height_, width_, height_}); }
    // A window's frame: paints `list` and, when anything changed or `force` (the window lost
    // its picture), shows it, letterboxed at `where`. Whether it presented.
    bool show(const rt::DrawList& list, const Placement& where, bool force);
    bool show(const rt::DrawList& list, int width, int height, bool force) {
        return show(list, Placement{0, 0, width, height, width, height}, force);
    }
    // The picture's contents were lost (a device reset): the next paint() draws everything.
    void invalidate();

    // The rectangles the last paint() repainted or moved, in pixels.
    const std::vector<rt::Rect>& lastDamage() const { return lastDamage_; }
    SDL_Texture* target() const { return target_.get(); }

  private:
    // What lies beneath what onBase() draws: the base as it was, black, or nothing (the drawing
    // covers all of the area).
    enum class Beneath { Base, Black, Nothing };

    TexturePtr makeTarget(int width, int height) const;
    // A picture of the painter's size in the format of `like`.
    SurfacePtr makeSurface(const SDL_Surface& like) const;
    SDL_Surface* windowSurface() const;
    // The window surface the painter draws on; throws std::runtime_error where there is none.
    SDL_Surface& shownSurface() const;
    // Where a rectangle of the stage lies on the window surface.
    SDL_Rect stageOnWindow(const SDL_Rect& area) const;
    bool showOnSurface(const rt::DrawList& list, const Placement& where, bool force);
    bool showFromTarget(const rt::DrawList& list, const Placement& where, bool force);
    // Whether the painter may move pixels it shows: on a window surface it draws into directly.
    bool canShift() const;
    // Moves the pixels of the window surface that the damage says to.
    void shiftPixels(const FrameDamage::Shift& shift);
    // The first command to draw over the base this frame (0: no base).
    std::size_t prepareBase(const rt::DrawList& list);
    // The commands from `head` on changed: the base shows only those before it again.
    void mendBase(const rt::DrawList& list, std::size_t head);
    // In each rectangle: the base copied where `overBase` (else black), then the commands
    // from..to that touch it.
    void paintRects(const rt::DrawList& list, const std::vector<rt::Rect>& rects, std::size_t from,
                    std::size_t to, bool overBase);
    // One rectangle of pixels: what is beneath and the commands from..to that touch it,
    // beginning at the topmost that hides it, or, where `split`, split around the part one
    // hides much of.
    void paintRect(const rt::DrawList& list, const SDL_Rect& area, std::size_t from, std::size_t to,
                   bool overBase, bool split);
    // Within `area`: what is beneath unless `hidden`, then the commands first..to that touch it.
    void drawIn(const rt::DrawList& list, const SDL_Rect& area, std::size_t first, std::size_t to,
                bool overBase, bool hidden);
    // The base's `area` copied where `overBase`, else black, onto where the painter draws.
    void underBase(const SDL_Rect& area, bool overBase);
    // Runs `draw` with the renderer drawing the base's `area` (clipped to it), over `beneath`.
    // On the window surface that leaves the base showing there: the area joins the damage.
    void onBase(const SDL_Rect& area, Beneath beneath, const std::function<void()>& draw);
    void drawRange(const rt::DrawList& list, std::size_t from, std::size_t to);

    SDL_Renderer* renderer_;
    SdlRenderer& drawer_;
    Keeping keeping_;
    Placement placed_;          // where the window surface's picture lies
    bool surfaceStale_ = true;  // the window surface must be drawn and updated whole
    TexturePtr target_;         // OwnTarget only
    // The picture of the first baseCount_ commands: a render target made when needed, or on the
    // window surface a picture of the painter's own.
    TexturePtr base_;
    SurfacePtr baseSurface_;
    std::size_t baseCount_ = 0;         // 0: the base shows nothing that can be used
    std::vector<rt::Rect> baseBounds_;  // where each of those commands draws
    std::size_t lastHead_ = 0;          // the unchanged head of the last repaint
    int steadyFrames_ = 0;              // repaints in a row with that head
    int width_ = 0;
    int height_ = 0;
    double scaleX_ = 1, scaleY_ = 1;  // stage units to pixels
    FrameDamage damage_;
    std::vector<rt::Rect> lastDamage_;
    rt::DrawList inRect_;            // scratch: the commands that touch one repainted rectangle
    std::vector<SDL_Rect> updated_;  // scratch: the window's rectangles to update
};

}  // namespace render
