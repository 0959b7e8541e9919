// Splits one script line into words: spaces separate them, double quotes hold a text with
// spaces (also inside a word, as in `["a b", 2]`), and `#` outside quotes ends the line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/line_error.hpp"

namespace headless {

struct Token {
    std::string text;       // a quoted word without its quotes, escapes resolved; else as written
    bool quoted = false;    // the whole word is one quoted text
    std::size_t begin = 0;  // where it starts and ends in the line
    std::size_t end = 0;
};

struct LineTokens {
    std::string_view code;  // the line without its comment and trailing spaces
    std::vector<Token> tokens;
};

// `line` must outlive the result; throws LineError for a text without its closing quote. Inside
// quotes, \" and \\ stand for " and \.
LineTokens splitLine(std::string_view line);

}  // namespace headless
