/*
 * Turns the text of one script value into a ValueExpr, and checks the number, count, name and path
 * words of commands. A Reader walks its text once from left to right: readOne picks the kind of
 * value from its first character, and readList comes back to readOne for each element. readNumber
 * decides what a number is for values, parseNumber and parseCount alike, so a change there reaches
 * all three. Malformed input ends in a LineError, except in isName and isPath, which answer false.
 */
#include "app/headless/value_parser.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include "app/headless/line_tokens.hpp"

namespace headless {
namespace {

constexpr int kDeepestList = 32;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isNameChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// A number as the format writes it: -?digits, optionally .digits; or nothing.
std::optional<Value> readNumber(std::string_view word) {
    std::size_t i = word.starts_with('-') ? 1 : 0;
    const std::size_t digitsFrom = i;
    while (i < word.size() && isDigit(word[i])) ++i;
    // Matters only when no point follows: `.5` and `-.5` are read as decimals, while a lone `-`
    // and an empty word are refused.
    const bool hasInteger = i > digitsFrom;
    bool decimal = false;
    if (i < word.size() && word[i] == '.') {
        decimal = true;
        const std::size_t fractionFrom = ++i;
        while (i < word.size() && isDigit(word[i])) ++i;
        // A point needs a digit after it, so `5.` is no number.
        if (i == fractionFrom) return std::nullopt;
    } else if (!hasInteger) {
        return std::nullopt;
    }
    // Anything left over refuses the whole word, as in `12px` or `1.2.3`.
    if (i != word.size()) return std::nullopt;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (decimal) {
        // Not std::from_chars: some standard libraries have it for integers only. The classic
        // locale keeps '.' the decimal point whatever the process's locale is.
        std::istringstream in{std::string(word)};
        in.imbue(std::locale::classic());
        double v = 0;
        if (!(in >> v)) return std::nullopt;
        return Value(v);
    }
    std::int64_t v = 0;
    // An integer beyond 64 bits, such as 9223372036854775808, is refused here rather than turned
    // into a decimal.
    if (std::from_chars(first, last, v).ec != std::errc{}) return std::nullopt;
    return Value(v);
}

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    ValueExpr readAll() {
        skipSpaces();
        ValueExpr value = readOne();
        skipSpaces();
        // readOne stops at the end of its own value, so a second one shows up only here: `1 2`
        // leaves `2` behind.
        if (pos_ != text_.size()) {
            throw LineError("unexpected '" + std::string(text_.substr(pos_)) + "' after the value");
        }
        return value;
    }

  private:
    ValueExpr readOne() {
        if (pos_ >= text_.size()) throw LineError("a value is missing");
        const char c = text_[pos_];
        if (c == '[') return readList();
        if (c == '"') return literal(Value(readText()));
        if (c == '$') {
            ++pos_;
            const std::string name = readWord();
            if (!isName(name)) throw LineError("'$" + name + "' is not a name");
            ValueExpr v;
            v.kind = ValueExpr::Kind::Variable;
            v.variable = name;
            return v;
        }
        const std::string word = readWord();
        if (word == "true") return literal(Value(true));
        if (word == "false") return literal(Value(false));
        if (auto number = readNumber(word)) return literal(std::move(*number));
        // The word is empty when a `,` or `]` stands where a value should, which is how `[1,]` and
        // `[,1]` are refused.
        if (word.empty()) throw LineError("a value is missing");
        throw LineError("'" + word + "' is not a value (texts are written in double quotes)");
    }

    // Nested lists are read by recursion, so their depth is bounded.
    ValueExpr readList() {
        // The count goes up before the elements are read and down after them, so it measures
        // nesting and not the number of lists: `[[1],[2]]` reaches 2. A throw leaves it raised,
        // which does no harm because parseValue makes a new Reader for each text.
        if (++depth_ > kDeepestList) {
            throw LineError("a list nested deeper than " + std::to_string(kDeepestList) +
                            " levels");
        }
        ValueExpr list = readListItems();
        --depth_;
        return list;
    }

    ValueExpr readListItems() {
        ++pos_;  // [
        ValueExpr list;
        list.kind = ValueExpr::Kind::List;
        skipSpaces();
        if (peek(']')) {
            ++pos_;
            return list;
        }
        while (true) {
            skipSpaces();
            list.items.push_back(readOne());
            skipSpaces();
            if (peek(',')) {
                ++pos_;
                continue;
            }
            if (peek(']')) {
                ++pos_;
                return list;
            }
            throw LineError("a list needs ',' between its elements and ']' at its end");
        }
    }

    std::string readText() {
        ++pos_;  // opening quote
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return out;
            // Only `\"` and `\\` are escapes. Before any other character the backslash stays in
            // the text, so `\n` gives two characters.
            if (c == '\\' && pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\\')) {
                out += text_[pos_++];
                continue;
            }
            out += c;
        }
        throw LineError("a quoted text has no closing quote");
    }

    // Up to a space, a comma or a closing bracket.
    std::string readWord() {
        const std::size_t from = pos_;
        while (pos_ < text_.size() && text_[pos_] != ' ' && text_[pos_] != '\t' &&
               text_[pos_] != ',' && text_[pos_] != ']' && text_[pos_] != '[' &&
               text_[pos_] != '"') {
            ++pos_;
        }
        return std::string(text_.substr(from, pos_ - from));
    }

    void skipSpaces() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    bool peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    // Leaves `kind` as ValueExpr initialises it; only variables and lists set it.
    static ValueExpr literal(Value v) {
        ValueExpr e;
        e.literal = std::move(v);
        return e;
    }

    // A view, so the caller's text must outlive the Reader; the names and texts put into the
    // result are copies.
    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

ValueExpr parseValue(std::string_view text) {
    return Reader(text).readAll();
}

double parseNumber(std::string_view word, std::string_view what) {
    const std::optional<Value> v = readNumber(word);
    if (!v)
        throw LineError(std::string(what) + " must be a number, not '" + std::string(word) + "'");
    return v->get<double>();
}

int parseCount(std::string_view word, std::string_view what) {
    const std::optional<Value> v = readNumber(word);
    // The kind is tested before the value is fetched, so `3.0`, held as a decimal, is refused
    // although it is whole. The range is compared in 64 bits, which lets 2147483648 be turned down
    // before the cast to int could change it.
    if (!v || !v->is_number_integer() || v->get<std::int64_t>() < 0 ||
        v->get<std::int64_t>() > std::numeric_limits<int>::max()) {
        throw LineError(std::string(what) + " must be a whole number >= 0, not '" +
                        std::string(word) + "'");
    }
    return static_cast<int>(v->get<std::int64_t>());
}

bool isName(std::string_view word) {
    if (word.empty() || isDigit(word.front())) return false;
    for (char c : word) {
        if (!isNameChar(c)) return false;
    }
    return true;
}

bool isPath(std::string_view word) {
    // No dot at either end and no two in a row means that no part between dots is empty. The parts
    // are not held to isName: `a.1b` passes.
    if (word.empty() || word.front() == '.' || word.back() == '.') return false;
    if (word.find("..") != std::string_view::npos) return false;
    return word.find_first_of("\"[]$") == std::string_view::npos;
}

}  // namespace headless
