// Finds display objects by path and reads their properties for checks and touches.
#pragma once

#include <string_view>

#include "app/headless/script.hpp"
#include "runtime/runtime.hpp"

namespace headless {

// "root" is the root clip; any other path is followed from it. Null when nothing is there.
rt::DisplayPtr findObject(const rt::Runtime& runtime, std::string_view path);

// As findObject, but throws ActionError naming the path when nothing is there.
rt::DisplayPtr requireObject(const rt::Runtime& runtime, std::string_view path);

// PATH.property of an Object expression. Only `exists` and `onscreen` read a missing object
// (as false); the others throw ActionError.
Value objectProperty(const rt::Runtime& runtime, const Expr& expr);

}  // namespace headless
