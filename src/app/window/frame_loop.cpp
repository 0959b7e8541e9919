/*
 * Turns SDL events into presses, moves and releases on the stage, measures the real time between
 * passes, and paints the result. StageInput remembers the one active touch, from mouse or finger,
 * between calls, so that a release can be matched to its press. FrameDrawer returns early when
 * nothing changed, otherwise lets painter_ show the changes, and falls back to whole frames once
 * painter_ throws.
 */
#include "app/window/frame_loop.hpp"

#include <algorithm>
#include <stdexcept>

namespace app {
namespace {

constexpr double kMaxCatchUpMs = 250;

}  // namespace

Letterbox letterboxOf(SDL_Renderer* renderer) {
    // These sizes stand if a query fails. Output pixels and window units are both passed on
    // because mouse events come in window units, which differ from pixels on high-density screens.
    int pw = kStageWidth, ph = kStageHeight;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    int ww = pw, wh = ph;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer)) SDL_GetWindowSize(window, &ww, &wh);
    return Letterbox(pw, ph, ww, wh);
}

bool StageInput::handle(const SDL_Event& e, const Letterbox& box, rt::Stage& stage) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                !fingerDown_ && !mouseDown_) {
                if (press(stage, box.fromWindow(e.button.x, e.button.y))) {
                    mouseDown_ = true;
                    SDL_CaptureMouse(SDL_TRUE);  // a release outside the window still arrives
                }
            }
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_) {
                stage.move(box.fromWindow(e.motion.x, e.motion.y));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            // mouseDown_ is set only by a press that was accepted, so the release of a press on a
            // bar is dropped.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                !fingerDown_ && mouseDown_) {
                mouseDown_ = false;
                SDL_CaptureMouse(SDL_FALSE);
                release(stage, box.fromWindow(e.button.x, e.button.y));
            }
            return true;
        case SDL_FINGERDOWN:
            if (!fingerDown_ && !mouseDown_ && !stage.touchDown() &&
                press(stage, box.fromShare(e.tfinger.x, e.tfinger.y))) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
            }
            return true;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                stage.move(box.fromShare(e.tfinger.x, e.tfinger.y));
            }
            return true;
        case SDL_FINGERUP:
            // finger_ is set only by a finger going down, so when this one lifts, another still
            // resting on the screen does not take over.
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                release(stage, box.fromShare(e.tfinger.x, e.tfinger.y));
            }
            return true;
        case SDL_MOUSEWHEEL:
            if (!fingerDown_) wheel(e.wheel, box, stage);
            return true;
        default:
            return false;
    }
}

void StageInput::wheel(const SDL_MouseWheelEvent& e, const Letterbox& box, rt::Stage& stage) {
    // A flipped wheel reports the opposite sign, so y = -2 becomes 2. A purely sideways turn has y
    // = 0 and is dropped.
    const int steps = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
    if (steps != 0) stage.wheel(box.fromWindow(e.mouseX, e.mouseY), steps);
}

bool StageInput::press(rt::Stage& stage, rt::Point p) {
    if (!Letterbox::onStage(p)) return false;
    // An empty taker_ counts as a refusal. A taken press still returns true, so the caller records
    // it as down and its end comes back to release(), which clears taken_.
    taken_ = taker_ && taker_(p);
    if (!taken_) stage.press(p);
    return true;
}

void StageInput::release(rt::Stage& stage, rt::Point p) {
    if (!taken_) stage.release(p);
    taken_ = false;
}

RealTimeStep::RealTimeStep()
    : frequency_(SDL_GetPerformanceFrequency()), last_(SDL_GetPerformanceCounter()) {}

double RealTimeStep::msUntil(Uint64 now) const {
    return 1000.0 * static_cast<double>(now - last_) / static_cast<double>(frequency_);
}

double RealTimeStep::peekMs() const {
    return msUntil(SDL_GetPerformanceCounter());
}

double RealTimeStep::takeMs() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double ms = msUntil(now);
    last_ = now;
    // last_ has already moved to now, so time over the limit is lost, not carried on: 5000 ms
    // gives 250, and the other 4750 never reach the caller.
    return std::min(kMaxCatchUpMs, ms);
}

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, const std::filesystem::path& fontRegular,
                         const std::filesystem::path& fontBold, Keeping keeping)
    : renderer_(renderer),
      drawer_(renderer, fontRegular, fontBold),
      painter_(renderer, drawer_, keeping),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

void FrameDrawer::showPointer(const rt::Stage& stage, bool pictureChanged) {
    if (stage.pointerVisible()) {
        // What lies under a pointer that stayed put changes only with the picture or the
        // stage's touch switches.
        const rt::Point at = stage.pointer();
        if (!handKnown_ || pictureChanged || at.x != lookedAt_.x || at.y != lookedAt_.y ||
            stage.touchRevision() != lookedRevision_) {
            handAt_ = stage.buttonLookAt(at);
            handKnown_ = true;
            lookedAt_ = at;
            lookedRevision_ = stage.touchRevision();
        }
    }
    const int look = !stage.pointerVisible() ? 0 : handAt_ ? 2 : 1;
    // pointerLook_ starts at -1, which equals no look, so the first call always sets the cursor
    // and later ones only on a change.
    if (look == pointerLook_) return;
    pointerLook_ = look;
    SDL_ShowCursor(look == 0 ? SDL_DISABLE : SDL_ENABLE);
    if (look != 0) SDL_SetCursor(look == 2 ? hand_.get() : arrow_.get());
}

bool FrameDrawer::draw(const rt::Runtime& runtime, const Letterbox& box, bool force,
                       const rt::DrawList& above) {
    const render::Placement& where = box.placement();
    // Nothing on the stage changed since the picture was painted: it shows this frame already.
    const std::uint64_t revision = runtime.stage().drawRevision();
    // A list above the stage rules out the early return because its contents do not count in the
    // stage's revision. The pointer is still updated, as it can move without the picture changing.
    if (!force && !wholeFrames_ && paintedFor_ == &runtime && above.empty() &&
        revision == paintedRevision_ && where == paintedAt_) {
        showPointer(runtime.stage(), false);
        return false;
    }
    drawer_.beginFrame();
    runtime.drawListInto(list_);
    list_.insert(list_.end(), above.begin(), above.end());
    if (!wholeFrames_) {
        try {
            const bool presented = painter_.show(list_, where, force);
            // What is drawn above the stage may change without the stage knowing.
            paintedFor_ = above.empty() ? &runtime : nullptr;
            paintedRevision_ = revision;
            paintedAt_ = where;
            showPointer(runtime.stage(), !painter_.lastDamage().empty());
            return presented;
        } catch (const std::runtime_error&) {
            // Nothing sets this back, so later frames skip both the early return and painter_.
            // This frame falls through and is drawn whole from the list already collected.
            wholeFrames_ = true;  // this renderer cannot keep a picture: draw frames whole
        }
    }
    showPointer(runtime.stage(), true);
    return drawWhole(list_, where);
}

bool FrameDrawer::drawWhole(const rt::DrawList& list, const render::Placement& where) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect stage{where.x, where.y, where.w, where.h};
    // With the viewport on the stage's rectangle, drawing starts at its corner and cannot spill
    // onto the black bars; a rectangle twice the stage's size gives scales of 2.
    SDL_RenderSetViewport(renderer_, &stage);
    drawer_.render(list, static_cast<double>(where.w) / kStageWidth,
                   static_cast<double>(where.h) / kStageHeight);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
    return true;
}

}  // namespace app
