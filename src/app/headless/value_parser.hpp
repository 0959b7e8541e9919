// The VALUE of a check: an integer, a decimal, a quoted text, true, false, `$NAME`, or a list
// in square brackets of any of these (spaces allowed).
#pragma once

#include <string_view>

#include "app/headless/line_error.hpp"
#include "app/headless/script.hpp"

namespace headless {

// Reads all of `text`; throws LineError when it is not one VALUE.
ValueExpr parseValue(std::string_view text);

// A number word of a command (`wait 500`, `press 12.5 40`); throws LineError otherwise.
double parseNumber(std::string_view word, std::string_view what);
int parseCount(std::string_view word, std::string_view what);

// Letters, digits and `_`, not starting with a digit.
bool isName(std::string_view word);
// Instance names joined by dots ("Clip2.mv13"), or "root".
bool isPath(std::string_view word);

}  // namespace headless
