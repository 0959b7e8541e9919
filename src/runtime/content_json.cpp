/*
 * Parses JSON text into a ContentJson tree by one of two routes. The reader goes over the text
 * once, each function moving at_ past what it accepts and returning false at the first thing it
 * declines; that false passes up through every caller and the half-built tree is dropped. The text
 * is then parsed afresh by nlohmann::json and its tree copied by converted(). The accessors at the
 * end answer a wrong kind with an empty or zero value, and take the last of members that share a
 * name.
 */
#include "runtime/content_json.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>

namespace rt {

// Reads the plain JSON that content files are written in: printable ASCII text with the
// simple escapes, whole numbers within 64 bits, at most kDeepest levels. Anything else (or a
// fault) it declines, and nlohmann::json reads the file instead.
class ContentJsonReader {
  public:
    // The text ends in a NUL, as a std::string does: strtod may look at the byte after a number.
    explicit ContentJsonReader(const std::string& text)
        : at_(text.c_str()), end_(text.c_str() + text.size()) {}

    // False when the text is not one value in that plain form.
    bool document(ContentJson& out) {
        skipSpace();
        if (!value(out, 0)) return false;
        skipSpace();
        // Text left over after the value, as in "1 2", makes the reader decline.
        return at_ == end_;
    }

    // The loader looks at most seven levels into a document; below kKept levels only each
    // value's kind is kept, so a deeply nested file is never walked in depth again.
    static ContentJson converted(const nlohmann::json& j, int depth) {
        using Type = nlohmann::json::value_t;
        ContentJson v;
        switch (j.type()) {
            case Type::boolean:
                v.value_ = j.get<bool>();
                break;
            case Type::number_integer:
                v.value_ = j.get<std::int64_t>();
                break;
            case Type::number_unsigned:
                v.value_ = j.get<std::uint64_t>();
                break;
            case Type::number_float:
                v.value_ = j.get<double>();
                break;
            case Type::string:
                v.value_ = j.get<std::string>();
                break;
            case Type::array: {
                std::vector<ContentJson> items;
                // The document is depth 0, so a list at depth 15 still gets its items and one at
                // depth 16 comes out empty. This also bounds the recursion.
                if (depth < kKept) {
                    for (const auto& item : j) items.push_back(converted(item, depth + 1));
                }
                v.value_ = std::move(items);
                break;
            }
            case Type::object: {
                std::vector<ContentJson::Member> members;
                if (depth < kKept) {
                    // nlohmann::json hands the names over sorted and without repeats, while the
                    // reader keeps the file's order and its repeats. find() and sortedMembers()
                    // give the same answers for both; members() may not.
                    for (const auto& [name, item] : j.items()) {
                        members.emplace_back(name, converted(item, depth + 1));
                    }
                }
                v.value_ = std::move(members);
                break;
            }
            // Null ends here and leaves the value as it was constructed, as the reader does for
            // "null".
            default:
                break;
        }
        return v;
    }

  private:
    // The deepest level at which a value may stand. A list at depth 32 is read only if it is
    // empty, because its items would be at 33.
    static constexpr int kDeepest = 32;
    // Used by converted() alone; the reader keeps everything it accepts.
    static constexpr int kKept = 16;

    struct Scratch {
        std::vector<ContentJson::Member> members;
        std::vector<ContentJson> items;
    };
    Scratch& scratch(int depth) { return scratch_[static_cast<std::size_t>(depth)]; }

    void skipSpace() {
        while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    // Doesn't look at what follows the word: in "truex" the caller finds the x where a comma, a
    // closing bracket or the end must be, and declines.
    bool literal(const char* word) {
        const std::size_t n = std::strlen(word);
        if (static_cast<std::size_t>(end_ - at_) < n || std::memcmp(at_, word, n) != 0) {
            return false;
        }
        at_ += n;
        return true;
    }

    bool value(ContentJson& out, int depth) {
        // The check for the end comes first because the switch reads *at_, and number() relies on
        // it too.
        if (at_ == end_ || depth > kDeepest) return false;
        switch (*at_) {
            case '{':
                return object(out, depth);
            case '[':
                return list(out, depth);
            case '"':
                return text(out.value_.emplace<std::string>());
            case 't':
                // May be set before the word proves wrong, which does no harm: a false return
                // discards the whole tree.
                out.value_ = true;
                return literal("true");
            case 'f':
                out.value_ = false;
                return literal("false");
            case 'n':
                return literal("null");
            default:
                return number(out);
        }
    }

    bool object(ContentJson& out, int depth) {
        // Gives the value its kind now, so that an empty object can return early.
        out.value_.emplace<std::vector<ContentJson::Member>>();
        ++at_;
        skipSpace();
        if (at_ < end_ && *at_ == '}') {
            ++at_;
            return true;
        }
        // Gathered in this level's scratch list, then moved into one allocation of the size.
        auto& members = scratch(depth).members;
        // Drops what an earlier object at this depth left behind but keeps the capacity for this
        // one.
        members.clear();
        for (;;) {
            skipSpace();
            // Also declines a comma before the closing brace, as in {"a":1,}, since a name must
            // follow each comma.
            if (at_ == end_ || *at_ != '"') return false;
            members.emplace_back();
            if (!text(members.back().first)) return false;
            skipSpace();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            skipSpace();
            // Filled in place: deeper values use the scratch lists of their own levels, so this
            // list doesn't grow and the reference to its last member holds.
            if (!value(members.back().second, depth + 1)) return false;
            skipSpace();
            if (at_ == end_) return false;
            if (*at_ == '}') break;
            if (*at_ != ',') return false;
            ++at_;
        }
        ++at_;
        out.value_.emplace<std::vector<ContentJson::Member>>(
            std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
        return true;
    }

    bool list(ContentJson& out, int depth) {
        out.value_.emplace<std::vector<ContentJson>>();
        ++at_;
        skipSpace();
        if (at_ < end_ && *at_ == ']') {
            ++at_;
            return true;
        }
        auto& items = scratch(depth).items;
        items.clear();
        for (;;) {
            skipSpace();
            items.emplace_back();
            // In [1,] the value after the comma starts at the bracket, which number() refuses, so
            // the list is declined.
            if (!value(items.back(), depth + 1)) return false;
            skipSpace();
            if (at_ == end_) return false;
            if (*at_ == ']') break;
            if (*at_ != ',') return false;
            ++at_;
        }
        ++at_;
        out.value_.emplace<std::vector<ContentJson>>(std::make_move_iterator(items.begin()),
                                                     std::make_move_iterator(items.end()));
        return true;
    }

    bool text(std::string& out) {
        ++at_;  // the opening quote
        // Start of the characters not yet copied. Plain stretches are appended whole: for a\nb,
        // first a, then the line feed, then b.
        const char* run = at_;
        while (at_ < end_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                out.append(run, at_);
                ++at_;
                return true;
            }
            // Raw control characters are faults in JSON; bytes from 0x80 up are left to
            // nlohmann::json, which checks the UTF-8.
            if (c < 0x20 || c >= 0x80) return false;
            if (c == '\\') {
                out.append(run, at_);
                if (++at_ == end_) return false;
                static constexpr std::string_view kEscaped = "\"\\/bfnrt";
                static constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
                // The two strings match by position: n is at index 5 in the first, and the line
                // feed at index 5 in the second.
                const std::size_t which = kEscaped.find(*at_);
                if (which == std::string_view::npos) return false;  // \u and faults
                out += kMeant[which];
                run = ++at_;
                continue;
            }
            ++at_;
        }
        return false;
    }

    bool digits() {
        const char* start = at_;
        while (at_ < end_ && *at_ >= '0' && *at_ <= '9') ++at_;
        return at_ > start;
    }

    // Scans the JSON form first and converts afterwards, since strtod alone would also take forms
    // that JSON forbids, such as hexadecimal.
    bool number(ContentJson& out) {
        const char* start = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        if (at_ == end_) return false;
        // A leading zero stands alone: 012 stops after the 0, and the caller declines at the 1.
        if (*at_ == '0') {
            ++at_;
        } else if (!digits()) {
            return false;
        }
        bool whole = true;
        if (at_ < end_ && *at_ == '.') {
            whole = false;
            ++at_;
            if (!digits()) return false;
        }
        if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ < end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (!digits()) return false;
        }
        if (!whole) {
            // strtod, as nlohmann::json reads floats (not every library has from_chars for
            // them); a range fault or a decimal point other than '.' is left to nlohmann.
            char* stop = nullptr;
            // strtod sets errno on a range fault but never clears it, so an old error would
            // otherwise count against this number.
            errno = 0;
            out.value_ = std::strtod(start, &stop);
            // Where the locale's decimal point is a comma, strtod stops at the point in 1.5, short
            // of at_, and the number is declined.
            return errno == 0 && stop == at_;
        }
        std::from_chars_result read;
        // Negative numbers become signed and the rest unsigned, the same kinds that converted()
        // gets from nlohmann::json. 18446744073709551615 still fits; one more is out of range and
        // is declined.
        if (negative) {
            read = std::from_chars(start, at_, out.value_.emplace<std::int64_t>());
        } else {
            read = std::from_chars(start, at_, out.value_.emplace<std::uint64_t>());
        }
        return read.ec == std::errc() && read.ptr == at_;
    }

    const char* at_;
    const char* end_;
    // One a level, kept for the next object or list there; made whole at the start, so a
    // level's list stays where it is while the levels below it fill theirs.
    std::vector<Scratch> scratch_ = std::vector<Scratch>(kDeepest + 1);
};

double ContentJson::asDouble() const {
    if (const auto* v = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*v);
    if (const auto* v = std::get_if<std::uint64_t>(&value_)) return static_cast<double>(*v);
    if (const auto* v = std::get_if<double>(&value_)) return *v;
    return 0;
}

// Takes only numbers stored whole: 3 gives 3, but 3.0 is stored as a double and gives 0.
int ContentJson::asInt() const {
    if (const auto* v = std::get_if<std::int64_t>(&value_)) return static_cast<int>(*v);
    if (const auto* v = std::get_if<std::uint64_t>(&value_)) return static_cast<int>(*v);
    return 0;
}

bool ContentJson::asBoolean() const {
    const auto* v = std::get_if<bool>(&value_);
    return v && *v;
}

const std::string& ContentJson::text() const {
    // A static, so that the reference returned for another kind stays valid.
    static const std::string kNone;
    const auto* v = std::get_if<std::string>(&value_);
    return v ? *v : kNone;
}

const std::vector<ContentJson::Member>& ContentJson::members() const {
    static const std::vector<Member> kNone;
    const auto* v = std::get_if<std::vector<Member>>(&value_);
    return v ? *v : kNone;
}

const std::vector<ContentJson>& ContentJson::items() const {
    static const std::vector<ContentJson> kNone;
    const auto* v = std::get_if<std::vector<ContentJson>>(&value_);
    return v ? *v : kNone;
}

const ContentJson* ContentJson::find(std::string_view name) const {
    const std::vector<Member>& all = members();
    // Searched from the back, so that the last of repeated names wins: {"a":1,"a":2} gives 2.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->first == name) return &it->second;
    }
    return nullptr;
}

// The pointers lead into this value's own members, so they hold only while it lives unchanged.
std::vector<const ContentJson::Member*> ContentJson::sortedMembers() const {
    std::vector<const Member*> sorted;
    for (const Member& m : members()) sorted.push_back(&m);
    // Stable, so equal names stay in file order and the last of them ends its run.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Member* a, const Member* b) { return a->first < b->first; });
    std::vector<const Member*> kept;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Skips a member if the next has the same name: b:1, a:2, b:3 sorts to a:2, b:1, b:3 and
        // leaves a:2, b:3.
        if (i + 1 < sorted.size() && sorted[i + 1]->first == sorted[i]->first) continue;
        kept.push_back(sorted[i]);
    }
    return kept;
}

ContentJson ContentJson::parse(const std::string& text) {
    ContentJson doc;
    if (ContentJsonReader(text).document(doc)) return doc;
    // Text that is not valid JSON at all makes nlohmann::json throw its parse_error, which passes
    // to the caller.
    return ContentJsonReader::converted(nlohmann::json::parse(text), 0);
}

}  // namespace rt
