/*
 * Switches a display object between tappable and plain: the button look and the tap listener
 * change together, and disarmTap must get the same key that armTap registered.
 */
#include "game/scene/scene_clip_touch.hpp"

#include "game/shell/ads.hpp"
#include "runtime/runtime.hpp"

namespace game {

void armTap(rt::DisplayObject& target, std::string key, std::function<void()> action) {
    target.setButtonLook(true);
    target.addTouchListener(rt::TouchKind::Tap, std::move(key),
                            [action = std::move(action)](const rt::TouchEvent&) { action(); });
}

void disarmTap(rt::DisplayObject& target, std::string_view key) {
    target.setButtonLook(false);
    target.removeTouchListener(rt::TouchKind::Tap, key);
}

}  // namespace game
