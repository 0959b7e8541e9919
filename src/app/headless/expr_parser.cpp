/*
 * Reads one check from the tokens of a script line and builds an Expr, without touching the game.
 * The whole-word table is tried first, then the two counting forms that take a quoted text, then
 * the prefixes for the store, the sounds and the fields. A word none of these takes is read as an
 * object path with a property behind its last dot. The order decides the meaning: `store.empty` is
 * a fixed word, so it is not read as a key named `empty`. What fits nowhere ends in a LineError.
 */
#include "app/headless/expr_parser.hpp"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "app/headless/value_parser.hpp"

namespace headless {
namespace {

// The size must equal the number of rows: spare entries would have an empty name, and a word
// ending in a dot would then match one of them.
constexpr std::array<std::pair<std::string_view, Property>, 13> kProperties = {{
    {"frame", Property::Frame},
    {"label", Property::Label},
    {"visible", Property::Visible},
    {"onscreen", Property::OnScreen},
    {"exists", Property::Exists},
    {"index", Property::Index},
    {"x", Property::X},
    {"y", Property::Y},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"rotation", Property::Rotation},
    {"alpha", Property::Alpha},
    {"text", Property::Text},
}};

constexpr std::array<std::pair<std::string_view, Expr::Kind>, 14> kFixed = {{
    {"input.locked", Expr::Kind::InputLocked},
    {"pointer.visible", Expr::Kind::PointerVisible},
    {"store.empty", Expr::Kind::StoreEmpty},
    {"sounds.playing", Expr::Kind::SoundsPlaying},
    {"opened.last", Expr::Kind::OpenedLast},
    {"ads.banner", Expr::Kind::AdsBanner},
    {"ads.interstitial", Expr::Kind::AdsInterstitial},
    {"ads.requests", Expr::Kind::AdsRequests},
    {"video.showing", Expr::Kind::VideoShowing},
    {"video.requests", Expr::Kind::VideoRequests},
    {"bar.first", Expr::Kind::BarFirst},
    {"bar.shown", Expr::Kind::BarShown},
    {"guide.next", Expr::Kind::GuideNext},
    {"guide.remaining", Expr::Kind::GuideRemaining},
}};

Expr make(Expr::Kind kind, std::string source, std::string name = {}) {
    Expr e;
    e.kind = kind;
    e.source = std::move(source);
    e.name = std::move(name);
    return e;
}

// MyVar.NAME or MyVar.NAME[K], Ads.NAME.
Expr parseField(const std::string& word) {
    const std::size_t open = word.find('[');
    if (open == std::string::npos) {
        if (!isName(word.substr(word.find('.') + 1))) {
            throw LineError("'" + word + "' does not name a field");
        }
        return make(Expr::Kind::Field, word, word);
    }
    // For `MyVar.NAME[3]` this leaves `MyVar.NAME` as the field and `3]` as the index text,
    // closing bracket included.
    const std::string field = word.substr(0, open);
    const std::string_view index = std::string_view(word).substr(open + 1);
    int k = -1;
    const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), k);
    // from_chars stops at the first character that is not a digit, so exactly `]` must be left
    // over; `[3]x` and `[3` are refused. It accepts a minus sign, hence the test for k < 0, and
    // reports a number too large for int through ec. The prefix test comes first because substr(6)
    // throws on a shorter field.
    if (!word.starts_with("MyVar.") || !isName(field.substr(6)) || ec != std::errc{} || k < 0 ||
        std::string_view(end, index.data() + index.size() - end) != "]") {
        throw LineError("'" + word + "' is not MyVar.NAME[K] with K a whole number");
    }
    Expr e = make(Expr::Kind::FieldElement, word, field);
    e.element = k;
    return e;
}

Expr parseObject(const std::string& word) {
    // The last dot splits the word, since paths have dots of their own: `a.b.visible` is the path
    // `a.b` and the property `visible`.
    const std::size_t dot = word.rfind('.');
    if (dot == std::string::npos) {
        throw LineError("'" + word +
                        "' is not a check (PATH.property, MyVar.NAME, store.KEY, ...)");
    }
    const std::string_view property = std::string_view(word).substr(dot + 1);
    for (const auto& [name, p] : kProperties) {
        if (name != property) continue;
        const std::string path = word.substr(0, dot);
        if (!isPath(path)) throw LineError("'" + path + "' is not a path");
        Expr e = make(Expr::Kind::Object, word);
        e.path = path;
        e.property = p;
        return e;
    }
    throw LineError("'" + std::string(property) + "' is not a property an object check knows");
}

}  // namespace

Expr parseExpr(const std::vector<Token>& tokens, std::size_t& at) {
    if (at >= tokens.size()) throw LineError("the check is missing");
    // `at` moves on before the word is judged, so a caller that catches the LineError finds it
    // already past this token.
    const Token& token = tokens[at++];
    if (token.quoted) throw LineError("a check is not a quoted text");
    const std::string& word = token.text;
    for (const auto& [name, kind] : kFixed) {
        if (word == name) return make(kind, word);
    }
    if (word == "log.count" || word == "opened.count") {
        if (at >= tokens.size() || !tokens[at].quoted) {
            throw LineError(word + " needs a text in double quotes");
        }
        const Token& text = tokens[at++];
        // The source is put together again from both tokens, with the text formatted as a value,
        // while the name holds the bare text to count.
        return make(word == "log.count" ? Expr::Kind::LogCount : Expr::Kind::OpenedCount,
                    word + " " + formatValue(Value(text.text)), text.text);
    }
    // The length test keeps a bare `store.` from becoming an empty key; it falls through to
    // parseObject, which finds no property in it.
    if (word.starts_with("store.") && word.size() > 6) {
        return make(Expr::Kind::StoreKey, word, word.substr(6));
    }
    if (word.starts_with("sounds.") && word.size() > 7) {
        return make(Expr::Kind::SoundStarts, word, word.substr(7));
    }
    if (word.starts_with("MyVar.") || word.starts_with("Ads.")) return parseField(word);
    return parseObject(word);
}

}  // namespace headless
