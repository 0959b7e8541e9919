#include "app/headless/touch_actions.hpp"

#include <string>

#include "app/headless/action_error.hpp"
#include "app/headless/display_probe.hpp"

namespace headless {
namespace {

rt::Point toPoint(StagePoint p) {
    return {p.x, p.y};
}

constexpr std::string_view kBarItems = "pannals.content.md";
constexpr int kMostScrollTaps = 70;

// A touch aimed at an item the bar holds but does not show first scrolls the bar, as a player
// would, with its arrows, until the item shows (or the bar can scroll no further).
void revealInBar(rt::Runtime& runtime, std::string_view path) {
    if (!path.starts_with(kBarItems)) return;
    const rt::DisplayPtr item = runtime.root() ? runtime.root()->findPath(path) : nullptr;
    // A finger already down cannot tap the arrows: its next release belongs to that touch.
    if (!item || !item->onScreen() || runtime.stage().touchDown()) return;
    for (int taps = 0; taps < kMostScrollTaps && item->hiddenByWindow(); ++taps) {
        // The bar's window spans the stage's height: an item above its middle lies above it.
        const char* arrow = item->stageBounds().centre().y < rt::Stage::kHeight / 2
                                ? "pannals.bar_up"
                                : "pannals.bar_down";
        const rt::Point before = item->stageBounds().centre();
        tap(runtime, arrow);
        if (item->stageBounds().centre().y == before.y) return;  // locked, or at its end
    }
}

rt::Point resolve(rt::Runtime& runtime, const Target& target, bool mustBeOnScreen) {
    if (!target.path) return toPoint(target.point);
    revealInBar(runtime, *target.path);
    return centreOf(runtime, *target.path, mustBeOnScreen);
}

}  // namespace

rt::Point centreOf(const rt::Runtime& runtime, std::string_view path, bool mustBeOnScreen) {
    const rt::DisplayPtr object = requireObject(runtime, path);
    if (mustBeOnScreen && (!object->onScreen() || object->hiddenByWindow())) {
        throw ActionError(std::string(path) + " is not on screen");
    }
    const rt::Rect bounds = object->stageBounds();
    if (bounds.empty()) throw ActionError(std::string(path) + " has nothing drawn to touch");
    return bounds.centre();
}

void tap(rt::Runtime& runtime, std::string_view path) {
    revealInBar(runtime, path);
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
    const std::string itemPath = std::string(kBarItems) + std::to_string(item);
    revealInBar(runtime, itemPath);
    const rt::Point from = centreOf(runtime, itemPath, true);
    // Where the drop goes is read after the press: pressing may change the scene.
    runtime.stage().press(from);
    const rt::Point to = centreOf(runtime, path, false);
    runtime.stage().move(to);
    runtime.stage().release(to);
}

}  // namespace headless
