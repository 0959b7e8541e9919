// The page's test surface: a scenario script EXPR read with the headless driver's own parser
// and evaluator, answered as JSON text.
#pragma once

#include <string>
#include <string_view>

#include "app/headless/expr_eval.hpp"

namespace app {

// {"value": V} with the EXPR's current value, or {"error": "why"} when `expr` is not one EXPR
// or its value cannot be read.
std::string answerQuery(std::string_view expr, const headless::Probes& probes);

}  // namespace app
