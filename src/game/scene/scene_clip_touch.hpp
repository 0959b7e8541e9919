// Arming and disarming the tappable parts of a scene clip.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/clip.hpp"

namespace game {

// Button look on and `action` on a tap, registered under `key`.
void armTap(rt::DisplayObject& target, std::string key, std::function<void()> action);
// Button look off and the tap handler under `key` removed.
void disarmTap(rt::DisplayObject& target, std::string_view key);

}  // namespace game
