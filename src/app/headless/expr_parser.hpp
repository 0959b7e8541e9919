// The EXPR of `expect` and `let`: PATH.property, MyVar.NAME, store.KEY, log.count "TEXT", ...
#pragma once

#include <cstddef>
#include <vector>

#include "app/headless/line_tokens.hpp"
#include "app/headless/script.hpp"

namespace headless {

// Reads the EXPR starting at tokens[at] and moves `at` past it (one word, or two for
// log.count / opened.count and their text). Throws LineError when it is not an EXPR.
Expr parseExpr(const std::vector<Token>& tokens, std::size_t& at);

}  // namespace headless
