/*
 * Parses one expression, evaluates it against the probes and returns the result as JSON text,
 * turning a std::runtime_error from either step into an error object.
 */
#include "app/web/query_surface.hpp"

#include <stdexcept>

#include "app/headless/expr_parser.hpp"
#include "app/headless/line_tokens.hpp"

namespace app {

std::string answerQuery(std::string_view expr, const headless::Probes& probes) {
    headless::Value answer = headless::Value::object();
    try {
        const headless::LineTokens line = headless::splitLine(expr);
        if (line.tokens.empty()) throw headless::LineError("an expression is missing");
        std::size_t at = 0;
        const headless::Expr parsed = headless::parseExpr(line.tokens, at);
        if (at != line.tokens.size()) {
            throw headless::LineError("unexpected '" + line.tokens[at].text +
                                      "' after the expression");
        }
        answer["value"] = headless::evaluate(parsed, probes);
    } catch (const std::runtime_error& e) {
        answer = headless::Value::object();
        answer["error"] = e.what();
    }
    // Bytes that are not valid UTF-8 are replaced, since dump() would otherwise throw on them,
    // outside the try.
    return answer.dump(-1, ' ', false, headless::Value::error_handler_t::replace);
}

}  // namespace app
