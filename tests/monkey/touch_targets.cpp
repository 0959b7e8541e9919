/*
 * Walks the display tree from the root's named children and lists the objects a script line can
 * aim at. Each level adds its name to the dotted path, so an unnamed child is left out with
 * everything below it.
 */
#include "touch_targets.hpp"

namespace monkey {
namespace {

void collect(const rt::Runtime& runtime, const rt::DisplayPtr& object, const std::string& path,
             std::vector<TouchTarget>& out) {
    if (!object->visible()) return;
    if (object->takesTouches() && (object->hasTouchListeners() || object->buttonLook())) {
        const rt::Rect bounds = object->stageBounds();
        // An empty box has no usable centre; -1, -1 makes it fail the stage test below.
        const rt::Point centre = bounds.empty() ? rt::Point{-1, -1} : bounds.centre();
        const bool onStage = centre.x >= 0 && centre.x <= rt::Stage::kWidth && centre.y >= 0 &&
                             centre.y <= rt::Stage::kHeight;
        if (onStage && runtime.root()->findPath(path) == object) out.push_back({path, centre});
    }
    // An object that is no target itself is still searched, unless it is invisible or keeps
    // touches from its children.
    if (!object->childrenTakeTouches()) return;
    for (const rt::DisplayPtr& child : object->children()) {
        // Outside a window (the inventory bar's) a child cannot be seen, so not aimed at.
        if (child->name().empty() || object->windowHides(*child)) continue;
        collect(runtime, child, path + "." + child->name(), out);
    }
}

}  // namespace

std::vector<TouchTarget> touchTargets(const rt::Runtime& runtime) {
    std::vector<TouchTarget> out;
    const rt::ClipPtr root = runtime.root();
    if (!root || !root->visible()) return out;
    for (const rt::DisplayPtr& child : root->children()) {
        if (!child->name().empty()) collect(runtime, child, child->name(), out);
    }
    return out;
}

}  // namespace monkey
