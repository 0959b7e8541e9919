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
#include <vector>

namespace rt {

class ContentJson {
  public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, Text, List, Object };
    using Member = std::pair<std::string, ContentJson>;

    Kind kind() const { return kind_; }
    bool isObject() const { return kind_ == Kind::Object; }
    bool isList() const { return kind_ == Kind::List; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isInteger() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
    bool isNumber() const { return isInteger() || kind_ == Kind::Float; }

    // A number as a double or an int, converted as nlohmann::json's get<double>/get<int> do.
    double asDouble() const;
    int asInt() const;
    bool asBoolean() const { return boolean_; }
    const std::string& text() const { return text_; }

    // An object's members as written (a name given twice stands twice); a list's items.
    const std::vector<Member>& members() const { return members_; }
    const std::vector<ContentJson>& items() const { return items_; }
    // The members in name order, of a name given twice the last.
    std::vector<const Member*> sortedMembers() const;
    // An object's member (of a name given twice the last), or null.
    const ContentJson* find(std::string_view name) const;

    // The document; throws nlohmann::json::exception as nlohmann::json::parse does.
    static ContentJson parse(const std::string& text);

  private:
    friend class ContentJsonReader;
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    std::int64_t integer_ = 0;
    std::uint64_t unsigned_ = 0;
    double float_ = 0;
    std::string text_;
    std::vector<ContentJson> items_;
    std::vector<Member> members_;
};

}  // namespace rt
