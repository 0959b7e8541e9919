#include "app/headless/line_tokens.hpp"

namespace headless {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The text of a word that is one quoted text, escapes resolved; `raw` starts with a quote.
bool unquoteWhole(std::string_view raw, std::string& out) {
    std::string text;
    for (std::size_t i = 1; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            if (i + 1 != raw.size()) return false;
            out = std::move(text);
            return true;
        }
        if (c == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) ++i;
        text += raw[i];
    }
    return false;
}

}  // namespace

LineTokens splitLine(std::string_view line) {
    LineTokens out;
    std::size_t i = 0;
    std::size_t codeEnd = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        // A word runs to the next space or `#` outside quotes, so `["a b", "c"]` stays whole
        // for the value parser.
        Token token;
        token.begin = i;
        bool inQuotes = false;
        while (i < line.size() && (inQuotes || (!isSpace(line[i]) && line[i] != '#'))) {
            if (inQuotes && line[i] == '\\' && i + 1 < line.size()) {
                i += 2;
                continue;
            }
            if (line[i] == '"') inQuotes = !inQuotes;
            ++i;
        }
        if (inQuotes) throw LineError("a quoted text has no closing quote");
        token.end = i;
        const std::string_view raw = line.substr(token.begin, token.end - token.begin);
        token.quoted = raw.front() == '"' && unquoteWhole(raw, token.text);
        if (!token.quoted) token.text = std::string(raw);
        codeEnd = i;
        out.tokens.push_back(std::move(token));
    }
    out.code = line.substr(0, codeEnd);
    return out;
}

}  // namespace headless
