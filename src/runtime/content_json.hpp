// The JSON of a content file as the loader reads it: a small tree of values, read by a parser
// of its own that is several times faster than building nlohmann::json's tree. It gives the
// values nlohmann::json gives (of a name repeated in an object the last value, members in
// name order where asked, positive whole numbers unsigned) and hands anything it does not
// take to nlohmann::json, whose faults (nlohmann::json::exception) and values it passes on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class ContentJson {
  public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, Text, List, Object };
    using Member = std::pair<std::string, ContentJson>;

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isObject() const { return kind() == Kind::Object; }
    bool isList() const { return kind() == Kind::List; }
    bool isText() const { return kind() == Kind::Text; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isInteger() const { return kind() == Kind::Integer || kind() == Kind::Unsigned; }
    bool isNumber() const { return isInteger() || kind() == Kind::Float; }

    // A number as a double or an int, converted as nlohmann::json's get<double>/get<int> do.
    double asDouble() const;
    int asInt() const;
    bool asBoolean() const;
    // A text's characters; empty for any other kind.
    const std::string& text() const;

    // An object's members as written (a name given twice stands twice); a list's items. Empty
    // for any other kind.
    const std::vector<Member>& members() const;
    const std::vector<ContentJson>& items() const;
    // The members in name order, of a name given twice the last.
    std::vector<const Member*> sortedMembers() const;
    // An object's member (of a name given twice the last), or null.
    const ContentJson* find(std::string_view name) const;

    // The document; throws nlohmann::json::exception as nlohmann::json::parse does.
    static ContentJson parse(const std::string& text);

  private:
    friend class ContentJsonReader;
    // One alternative a kind, in Kind's order: a value takes the room of its largest kind
    // only, which keeps a file's tree small.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string,
                 std::vector<ContentJson>, std::vector<Member>>
        value_;
};

}  // namespace rt
