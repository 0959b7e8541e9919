/*
 * Turns script text into a list of typed commands, or throws ScriptError for the first faulty
 * line. parseScript() cuts the text into lines, splitLine() cuts a line into words, and LineParser
 * picks the command by its first word and checks the arguments. One LineParser serves the whole
 * script, because some rules depend on earlier lines: certain `set` keys must precede the start,
 * and a `$NAME` needs its `let`. Helpers throw LineError without a position; parseScript() adds
 * file and line.
 */
#include "app/headless/script_parser.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include "app/headless/expr_parser.hpp"
#include "app/headless/line_tokens.hpp"
#include "app/headless/value_parser.hpp"

namespace headless {
namespace {

// The longest wait one line may ask for: ten years of virtual time, the most the game's clock
// counts. Running it takes hours already; much longer ones would overflow the clock's ticks.
constexpr double kLongestWaitMs = 10.0 * 365 * 24 * 60 * 60 * 1000;

struct CompareWord {
    std::string_view word;
    CompareOp op;
};
constexpr CompareWord kOps[] = {{"==", CompareOp::Eq}, {"!=", CompareOp::Ne},
                                {"<", CompareOp::Lt},  {"<=", CompareOp::Le},
                                {">", CompareOp::Gt},  {">=", CompareOp::Ge}};

// Parses the lines in order and keeps what later lines depend on: whether the application
// has started and which names `let` has defined.
class LineParser {
  public:
    explicit LineParser(const SetKeyTable& setKeys) : setKeys_(setKeys) {}

    // The line must hold at least one word; parseScript() skips those that have none.
    Action parse(const LineTokens& line) {
        const auto& t = line.tokens;
        const std::string& word = t[0].text;
        if (t[0].quoted) throw LineError("a line starts with a command, not a quoted text");
        if (word == "set") return parseSet(line);
        // Matches the runner, which starts the application for any command but `set`, even for
        // `echo`.
        started_ = true;
        if (word == "restart") return noArguments(t, cmd::Restart{});
        if (word == "deactivate") return noArguments(t, cmd::Deactivate{});
        if (word == "activate") return noArguments(t, cmd::Activate{});
        if (word == "back") return noArguments(t, cmd::Back{});
        if (word == "wait") {
            arity(t, 2, "wait MS");
            const double ms = parseNumber(t[1].text, "MS");
            if (ms < 0) throw LineError("MS must not be negative");
            // Negated so that a NaN, which compares false with everything, is refused too.
            if (!(ms <= kLongestWaitMs)) {
                throw LineError("MS must be at most 315360000000 (ten years), not '" + t[1].text +
                                "'");
            }
            return cmd::Wait{ms};
        }
        if (word == "frames") {
            arity(t, 2, "frames N");
            return cmd::Frames{parseCount(t[1].text, "N")};
        }
        if (word == "tap") {
            arity(t, 2, "tap PATH");
            return cmd::Tap{path(t[1])};
        }
        if (word == "press") return cmd::Press{target(t, "press PATH or press X Y")};
        if (word == "move") return cmd::Move{target(t, "move PATH or move X Y")};
        if (word == "release") {
            if (t.size() == 1) return cmd::Release{};
            arity(t, 3, "release or release X Y");
            return cmd::Release{point(t[1], t[2])};
        }
        if (word == "drag") {
            arity(t, 3, "drag ID PATH");
            return cmd::Drag{parseCount(t[1].text, "ID"), path(t[2])};
        }
        if (word == "expect") return parseExpect(line);
        if (word == "let") return parseLet(t);
        if (word == "screenshot") {
            arity(t, 2, "screenshot FILE.png");
            const std::string& file = t[1].text;
            // The length test demands a name before the ending and keeps size() - 4 from wrapping
            // below zero: "a.png" passes, ".png" does not. The ending is case-sensitive.
            if (file.size() < 5 || file.substr(file.size() - 4) != ".png") {
                throw LineError("a screenshot is a .png file, not '" + file + "'");
            }
            return cmd::Screenshot{file};
        }
        if (word == "echo") return parseEcho(t);
        if (word == "service") return cmd::Service{parseServiceLine(line)};
        if (word == "guide") {
            if (t.size() == 1) return cmd::Guide{};
            // A count needs the word `steps`, so `guide 3` is refused; a bare `guide` leaves the
            // count empty.
            arity(t, 3, "guide or guide steps N");
            if (t[1].text != "steps" || t[1].quoted) throw LineError("expected guide steps N");
            return cmd::Guide{parseCount(t[2].text, "N")};
        }
        throw LineError("unknown command '" + word + "'");
    }

  private:
    Action parseSet(const LineTokens& line) {
        const auto& t = line.tokens;
        if (t.size() < 3) throw LineError("expected set KEY VALUE");
        const std::string& key = t[1].text;
        const SetKeyTable::Key* entry = setKeys_.find(key);
        if (!entry || t[1].quoted) throw LineError("unknown set key '" + key + "'");
        if (entry->beforeStartOnly && started_) {
            throw LineError("set " + key + " must come before any other command");
        }
        // A lone quoted word loses its quotes; anything else is taken from the line as written.
        // `set KEY "a b"` gives a b, while `set KEY "a b" c` gives "a b" c with its quotes.
        const std::string value =
            t.size() == 3 && t[2].quoted ? t[2].text : std::string(line.code.substr(t[2].begin));
        if (entry->check) {
            // The check returns the reason for a refusal, or nothing when the value is fine.
            if (auto why = entry->check(value)) throw LineError("set " + key + ": " + *why);
        }
        return cmd::Set{key, value};
    }

    Action parseExpect(const LineTokens& line) {
        const auto& t = line.tokens;
        std::size_t at = 1;
        cmd::Expect expect;
        // parseExpr() moves `at` past the words it used, since expressions differ in length: in
        // `expect log.count "x y" == 2` it goes from 1 to 3, where the comparison stands.
        expect.expr = parseExpr(t, at);
        if (at >= t.size()) throw LineError("expected expect EXPR OP VALUE");
        expect.op = compareOp(t[at]);
        if (++at >= t.size()) throw LineError("the value to compare with is missing");
        // Parsed from the raw line, not the tokens, because a token drops its quotes and the text
        // "5" would look like the number 5. It also lets a list contain spaces.
        expect.value = parseValue(line.code.substr(t[at].begin));
        checkNames(expect.value);
        return expect;
    }

    Action parseLet(const std::vector<Token>& t) {
        if (t.size() < 3) throw LineError("expected let NAME EXPR");
        if (t[1].quoted || !isName(t[1].text)) throw LineError("'" + t[1].text + "' is not a name");
        std::size_t at = 2;
        cmd::Let let{t[1].text, parseExpr(t, at)};
        // Nothing may follow the expression, so leftover words are an error and not silently
        // ignored.
        if (at != t.size()) throw LineError("unexpected '" + t[at].text + "' after the check");
        // Recorded only once the line has parsed. Defining a name again is allowed.
        names_.insert(let.name);
        return let;
    }

    // Words are joined by one space, so extra spaces survive only inside quotes: `echo a   "b  c"`
    // gives a b  c. Without words the text is empty.
    static Action parseEcho(const std::vector<Token>& t) {
        std::string text;
        for (std::size_t i = 1; i < t.size(); ++i) {
            if (i > 1) text += ' ';
            text += t[i].text;
        }
        return cmd::Echo{text};
    }

    // Goes down into nested lists, so the variable in `[1, [$n]]` is checked as well.
    void checkNames(const ValueExpr& value) const {
        if (value.kind == ValueExpr::Kind::Variable && !names_.contains(value.variable)) {
            throw LineError("$" + value.variable + " has no `let " + value.variable +
                            "` on an earlier line");
        }
        for (const ValueExpr& item : value.items) checkNames(item);
    }

    static CompareOp compareOp(const Token& token) {
        for (const CompareWord& c : kOps) {
            // The whole word must match, so the order of the table does not matter: "<" cannot be
            // taken for "<=".
            if (!token.quoted && token.text == c.word) return c.op;
        }
        throw LineError("'" + token.text + "' is not a comparison (== != < <= > >=)");
    }

    static std::string path(const Token& token) {
        if (token.quoted || !isPath(token.text)) {
            throw LineError("'" + token.text + "' is not a path");
        }
        return token.text;
    }

    static StagePoint point(const Token& x, const Token& y) {
        return {parseNumber(x.text, "X"), parseNumber(y.text, "Y")};
    }

    // The word count decides: two words mean a path, three mean coordinates, and any other number
    // fails with the usage text.
    static Target target(const std::vector<Token>& t, std::string_view usage) {
        if (t.size() == 2) return Target{path(t[1]), {}};
        arity(t, 3, usage);
        return Target{std::nullopt, point(t[1], t[2])};
    }

    static void arity(const std::vector<Token>& t, std::size_t n, std::string_view usage) {
        if (t.size() != n) throw LineError("expected " + std::string(usage));
    }

    template <class T>
    static Action noArguments(const std::vector<Token>& t, T command) {
        // The command's own word serves as the usage text: `back now` fails with "expected back".
        arity(t, 1, t[0].text);
        return command;
    }

    const SetKeyTable& setKeys_;
    bool started_ = false;
    std::set<std::string, std::less<>> names_;
};

}  // namespace

// The base class is initialised first, so `file` is still whole when the message is built and is
// moved only afterwards. The message reads like run.txt:7: why.
ScriptError::ScriptError(std::string file, int line, const std::string& why)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + why),
      file_(std::move(file)),
      line_(line),
      why_(why) {}

Script parseScript(std::string_view text, const std::string& file, const SetKeyTable& setKeys) {
    Script script{file, {}};
    LineParser parser(setKeys);
    int number = 0;
    std::size_t from = 0;
    // With <=, text after the last newline and an empty text each get their round. For "a\nb" the
    // starts are 0 and 2; then `from` is 4, past the size of 3, and the loop ends.
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(from, end - from);
        from = end + 1;
        ++number;
        try {
            const LineTokens line = splitLine(raw);
            // Blank and comment lines give no command but are counted, so the numbers match the
            // file.
            if (line.tokens.empty()) continue;
            script.commands.push_back({number, std::string(line.code), parser.parse(line)});
        } catch (const LineError& e) {
            throw ScriptError(file, number, e.what());
        }
    }
    return script;
}

Script loadScript(const std::filesystem::path& path, const SetKeyTable& setKeys) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path.string(), 0, "cannot read the script");
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(text.str(), path.string(), setKeys);
}

}  // namespace headless
