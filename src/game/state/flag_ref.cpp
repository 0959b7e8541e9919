/*
 * Turns the text names of flags into member pointers of MyVar, and joins such flags into
 * conditions. The FlagRef constructor does the parsing and checking and leaves exactly one of its
 * three pointers set; isSet() and set() then only look which one it is. Condition splits its text
 * at '&' into FlagRefs, so a bad name throws while the condition is being built, and holds() reads
 * the state without touching text again.
 */
#include "game/state/flag_ref.hpp"

#include <charconv>

#include "game/state/my_var.hpp"

namespace game {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

[[noreturn]] void unknown(std::string_view name, std::string_view why) {
    throw std::invalid_argument("game state flag \"" + std::string(name) +
                                "\": " + std::string(why));
}

}  // namespace

FlagRef::FlagRef(std::string_view name) : name_(name) {
    std::string_view field = name;
    const auto bracket = name.find('[');
    if (bracket != std::string_view::npos) {
        if (name.back() != ']') unknown(name, "malformed element");
        field = name.substr(0, bracket);
        // "StoneHitArr[4]" has 14 characters with the bracket at 11, so 14 - 11 - 2 = 1 character
        // is taken from position 12: "4".
        const std::string_view index = name.substr(bracket + 1, name.size() - bracket - 2);
        const auto [end, error] =
            std::from_chars(index.data(), index.data() + index.size(), element_);
        // from_chars stops at the first character it cannot use, so the end check rejects "4x"; an
        // empty "[]" sets the error.
        if (error != std::errc{} || end != index.data() + index.size()) {
            unknown(name, "malformed element");
        }
    }
    const MyVarField* row = findMyVarField(field);
    if (!row) unknown(name, "MyVar has no such field");
    if (const auto* flags = std::get_if<MyVarField::Flags>(&row->slot)) {
        if (bracket == std::string_view::npos) unknown(name, "a flag array needs an element");
        if (element_ < 1 || element_ > flags->length) unknown(name, "element out of range");
        array_ = flags->field;
    } else if (bracket != std::string_view::npos) {
        unknown(name, "not a flag array");
    } else if (const auto* b = std::get_if<MyVarField::Boolean>(&row->slot)) {
        boolean_ = b->field;
    } else if (const auto* i = std::get_if<MyVarField::Int>(&row->slot)) {
        counter_ = i->field;
    } else {
        unknown(name, "not a flag");
    }
}

bool FlagRef::isSet(const MyVar& state) const {
    if (array_) return (state.*array_).is(element_);
    if (boolean_) return state.*boolean_;
    // Exactly 1 counts as set; a counter at 2 reads as not set.
    return state.*counter_ == 1;
}

void FlagRef::set(MyVar& state) const {
    if (array_) {
        (state.*array_).set(element_);
    } else if (boolean_) {
        state.*boolean_ = true;
    } else {
        state.*counter_ = 1;
    }
}

Condition::Condition(std::string_view text) {
    while (!text.empty()) {
        const auto amp = text.find('&');
        std::string_view term = trim(text.substr(0, amp));
        text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
        // empty() is tested first because front() of an empty view is undefined.
        const bool wanted = term.empty() || term.front() != '!';
        if (!wanted) term = trim(term.substr(1));
        terms_.push_back({FlagRef(term), wanted});
    }
}

bool Condition::holds(const MyVar& state) const {
    for (const Term& t : terms_) {
        if (t.flag.isSet(state) != t.wanted) return false;
    }
    return true;
}

}  // namespace game
