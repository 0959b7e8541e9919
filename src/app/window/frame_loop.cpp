#include "app/window/frame_loop.hpp"

#include <algorithm>
#include <stdexcept>

namespace app {
namespace {

constexpr double kMaxCatchUpMs = 250;

// Window pixels to stage units: the stage fills the window exactly in both directions.
rt::Point toStage(SDL_Window* window, int x, int y) {
    int w = 1, h = 1;
    SDL_GetWindowSize(window, &w, &h);
    return {x * static_cast<double>(kStageWidth) / std::max(1, w),
            y * static_cast<double>(kStageHeight) / std::max(1, h)};
}

rt::Point fingerPoint(const SDL_TouchFingerEvent& f) {
    return {f.x * kStageWidth, f.y * kStageHeight};
}

}  // namespace

bool StageInput::handle(const SDL_Event& e, SDL_Window* window, rt::Stage& stage) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                !fingerDown_) {
                SDL_CaptureMouse(SDL_TRUE);  // a release outside the window still arrives
                press(stage, toStage(window, e.button.x, e.button.y));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_) {
                stage.move(toStage(window, e.motion.x, e.motion.y));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                !fingerDown_) {
                SDL_CaptureMouse(SDL_FALSE);
                release(stage, toStage(window, e.button.x, e.button.y));
            }
            return true;
        case SDL_FINGERDOWN:
            if (!fingerDown_ && !stage.touchDown()) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                press(stage, fingerPoint(e.tfinger));
            }
            return true;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_) stage.move(fingerPoint(e.tfinger));
            return true;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                release(stage, fingerPoint(e.tfinger));
            }
            return true;
        case SDL_MOUSEWHEEL:
            if (!fingerDown_) wheel(e.wheel, window, stage);
            return true;
        default:
            return false;
    }
}

void StageInput::wheel(const SDL_MouseWheelEvent& e, SDL_Window* window, rt::Stage& stage) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    const int steps = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
    if (steps != 0) stage.wheel(toStage(window, x, y), steps);
}

void StageInput::press(rt::Stage& stage, rt::Point p) {
    taken_ = taker_ && taker_(p);
    if (!taken_) stage.press(p);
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
    return std::min(kMaxCatchUpMs, ms);
}

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, const std::filesystem::path& fontRegular,
                         const std::filesystem::path& fontBold)
    : renderer_(renderer),
      drawer_(renderer, fontRegular, fontBold),
      painter_(renderer, drawer_),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

void FrameDrawer::showPointer(const rt::Stage& stage) {
    const int look = !stage.pointerVisible() ? 0 : stage.buttonLookAt(stage.pointer()) ? 2 : 1;
    if (look == pointerLook_) return;
    pointerLook_ = look;
    SDL_ShowCursor(look == 0 ? SDL_DISABLE : SDL_ENABLE);
    if (look != 0) SDL_SetCursor(look == 2 ? hand_.get() : arrow_.get());
}

bool FrameDrawer::draw(const rt::Runtime& runtime, bool force, const rt::DrawList& above) {
    showPointer(runtime.stage());
    rt::DrawList list = runtime.drawList();
    list.insert(list.end(), above.begin(), above.end());
    int pw = kStageWidth, ph = kStageHeight;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    if (!wholeFrames_) {
        try {
            return painter_.show(list, pw, ph, force);
        } catch (const std::runtime_error&) {
            wholeFrames_ = true;  // this renderer cannot keep a picture: draw frames whole
        }
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawer_.render(list, static_cast<double>(pw) / kStageWidth,
                   static_cast<double>(ph) / kStageHeight);
    SDL_RenderPresent(renderer_);
    return true;
}

}  // namespace app
