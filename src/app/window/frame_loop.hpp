// The parts of the frame loop that the desktop window and the browser page share: mouse and
// touch events to the stage's one touch point, real time in bounded steps, and one drawn frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "app/render/frame_painter.hpp"
#include "app/render/sdl_handles.hpp"
#include "app/render/sdl_renderer.hpp"
#include "app/window/letterbox.hpp"
#include "runtime/runtime.hpp"

namespace app {

// SDL initialised (video, audio, events, timer) while this lives.
struct SdlSession {
    SdlSession() {
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    }
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    bool ok = false;
};

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

// The letterbox of the renderer's output as it is now.
Letterbox letterboxOf(SDL_Renderer* renderer);

// Mouse, wheel and finger events to the stage, through the letterbox: a press on a bar is nothing;
// moves and releases there still reach the stage (a drag goes on, a touch ends). Touches
// arrive as finger events; the mouse events SDL makes from them are skipped so that one touch
// is not counted twice. While one finger is down, the others and the mouse are ignored.
class StageInput {
  public:
    // Something drawn above the stage that may take a press (stage point) for itself; a press
    // it takes never reaches the stage, nor does its release.
    using PressTaker = std::function<bool(rt::Point)>;

    StageInput() = default;
    explicit StageInput(PressTaker taker) : taker_(std::move(taker)) {}

    // False when `e` is not a mouse, wheel or finger event (and so was not handled).
    bool handle(const SDL_Event& e, const Letterbox& box, rt::Stage& stage);

  private:
    // Whether the press reached the stage or a taker.
    bool press(rt::Stage& stage, rt::Point p);
    void release(rt::Stage& stage, rt::Point p);
    // A turn of the mouse wheel goes to the stage at the pointer, in notches away from the user.
    void wheel(const SDL_MouseWheelEvent& e, const Letterbox& box, rt::Stage& stage);

    PressTaker taker_;
    bool taken_ = false;
    bool mouseDown_ = false;  // a press of the left button that was not on a bar
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

// The real time that passed since the last call, at most 250 ms, so a stalled window or a
// hidden page does not race through the frames it missed.
class RealTimeStep {
  public:
    RealTimeStep();
    double takeMs();
    // The time since the last takeMs(), without taking it.
    double peekMs() const;

  private:
    double msUntil(Uint64 now) const;

    Uint64 frequency_;
    Uint64 last_;
};

// Draws the stage letterboxed in the renderer's output and shows the pointer as the stage asks.
// Only what changed since the last frame is drawn, and a frame in which nothing changed shows
// nothing new (render::FramePainter). A renderer that cannot keep the picture in a render target
// gets every frame drawn whole. While the stage's draw revision stays the same, a frame does not
// even collect the draw list. The pointer's look is looked up again only when the pointer
// moved, the picture changed or the stage's touch switches did.
class FrameDrawer {
  public:
    using Keeping = render::FramePainter::Keeping;

    // Throws std::runtime_error naming a font that does not open.
    FrameDrawer(SDL_Renderer* renderer, const std::filesystem::path& fontRegular,
                const std::filesystem::path& fontBold, Keeping keeping = Keeping::OwnTarget);

    // Whether it presented. `force`: the window lost its picture, show it even if nothing
    // changed. `above` is drawn over the stage, in stage units.
    bool draw(const rt::Runtime& runtime, const Letterbox& box, bool force = false,
              const rt::DrawList& above = {});
    bool draw(const rt::Runtime& runtime, bool force = false, const rt::DrawList& above = {}) {
        return draw(runtime, letterboxOf(renderer_), force, above);
    }
    // The renderer lost what its render targets held: the next frame draws everything.
    void invalidate() {
        painter_.invalidate();
        paintedFor_ = nullptr;
    }

  private:
    struct CursorDeleter {
        void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    };
    using CursorPtr = std::unique_ptr<SDL_Cursor, CursorDeleter>;

    bool drawWhole(const rt::DrawList& list, const render::Placement& where);
    void showPointer(const rt::Stage& stage, bool pictureChanged);

    SDL_Renderer* renderer_;
    render::SdlRenderer drawer_;
    render::FramePainter painter_;
    bool wholeFrames_ = false;  // no render target to keep the picture in
    rt::DrawList list_;         // this frame's, kept to spare its memory
    // The runtime, its stage's draw revision and the place the picture was last painted for.
    const rt::Runtime* paintedFor_ = nullptr;
    std::uint64_t paintedRevision_ = 0;
    render::Placement paintedAt_;
    CursorPtr arrow_;
    CursorPtr hand_;
    int pointerLook_ = -1;  // 0 hidden, 1 arrow, 2 hand; -1 before the first frame
    // What the button look was last looked up for.
    bool handKnown_ = false;
    bool handAt_ = false;
    rt::Point lookedAt_;
    std::uint64_t lookedRevision_ = 0;
};

}  // namespace app
