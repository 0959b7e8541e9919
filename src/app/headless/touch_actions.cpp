#include "app/headless/touch_actions.hpp"

#include <string>

#include "app/headless/action_error.hpp"
#include "app/headless/display_probe.hpp"

namespace headless {
namespace {

rt::Point toPoint(StagePoint p) {
    return {p.x, p.y};
}

rt::Point resolve(const rt::Runtime& runtime, const Target& target, bool mustBeOnScreen) {
    if (target.path) return centreOf(runtime, *target.path, mustBeOnScreen);
    return toPoint(target.point);
}

}  // namespace

rt::Point centreOf(const rt::Runtime& runtime, std::string_view path, bool mustBeOnScreen) {
    const rt::DisplayPtr object = requireObject(runtime, path);
    if (mustBeOnScreen && !object->onScreen()) {
        throw ActionError(std::string(path) + " is not on screen");
    }
    const rt::Rect bounds = object->stageBounds();
    if (bounds.empty()) throw ActionError(std::string(path) + " has nothing drawn to touch");
    return bounds.centre();
}

void tap(rt::Runtime& runtime, std::string_view path) {
    const rt::Point at = centreOf(runtime, path, true);
    runtime.stage().press(at);
    runtime.stage().release(at);
}

void press(rt::Runtime& runtime, const Target& target) {
    runtime.stage().press(resolve(runtime, target, true));
}

void move(rt::Runtime& runtime, const Target& target) {
    runtime.stage().move(resolve(runtime, target, false));
}

void release(rt::Runtime& runtime, const std::optional<StagePoint>& at) {
    rt::Stage& stage = runtime.stage();
    stage.release(at ? toPoint(*at) : stage.pointer());
}

void drag(rt::Runtime& runtime, int item, std::string_view path) {
    const std::string itemPath = "pannals.content.md" + std::to_string(item);
    const rt::Point from = centreOf(runtime, itemPath, true);
    // Where the drop goes is read after the press: pressing may change the scene.
    runtime.stage().press(from);
    const rt::Point to = centreOf(runtime, path, false);
    runtime.stage().move(to);
    runtime.stage().release(to);
}

}  // namespace headless
