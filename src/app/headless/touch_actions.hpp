// The touch commands, played on the stage as a finger would.
#pragma once

#include <optional>
#include <string_view>

#include "app/headless/script.hpp"
#include "runtime/runtime.hpp"

namespace headless {

// The centre of the object's bounds on the stage. With `mustBeOnScreen`, an object that is
// hidden (itself or an ancestor) or off the display list fails, as for a finger that cannot
// see it; an object with empty bounds always fails. Throws ActionError.
rt::Point centreOf(const rt::Runtime& runtime, std::string_view path, bool mustBeOnScreen);

void tap(rt::Runtime& runtime, std::string_view path);
void press(rt::Runtime& runtime, const Target& target);
void move(rt::Runtime& runtime, const Target& target);
void release(rt::Runtime& runtime, const std::optional<StagePoint>& at);
// Presses inventory item pannals.content.md<item>, moves to the centre of `path`, releases.
void drag(rt::Runtime& runtime, int item, std::string_view path);

}  // namespace headless
