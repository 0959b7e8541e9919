// The content's own JSON reader gives what nlohmann::json gives, value for value and fault for
// fault, on the shipped content and on the forms it hands on to nlohmann::json.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "runtime/content_json.hpp"

namespace {

using nlohmann::json;
using rt::ContentJson;

// Below this many levels the reader keeps only each value's kind (the loader looks 7 deep).
constexpr int kComparedLevels = 16;

// Walks both trees together, led by the kind nlohmann gives, with `at` growing into a path such as
// $.a[1] for the failure message. The kind is asserted before the value is read, so a mismatch
// ends this call and no accessor runs on the wrong kind. An ASSERT returns from its own call only,
// so the siblings are still compared.
void expectSame(const ContentJson& mine, const json& theirs, const std::string& at, int level) {
    using Kind = ContentJson::Kind;
    switch (theirs.type()) {
        case json::value_t::null:
            EXPECT_EQ(mine.kind(), Kind::Null) << at;
            return;
        case json::value_t::boolean:
            ASSERT_EQ(mine.kind(), Kind::Boolean) << at;
            EXPECT_EQ(mine.asBoolean(), theirs.get<bool>()) << at;
            return;
        // nlohmann keeps a whole number with a minus sign as an integer and one without as
        // unsigned, so -2 lands here and 1 in the next case.
        case json::value_t::number_integer:
            ASSERT_EQ(mine.kind(), Kind::Integer) << at;
            EXPECT_EQ(mine.asInt(), theirs.get<int>()) << at;
            EXPECT_EQ(mine.asDouble(), theirs.get<double>()) << at;
            return;
        case json::value_t::number_unsigned:
            ASSERT_EQ(mine.kind(), Kind::Unsigned) << at;
            // The narrowing has to match too: 18446744073709551615 fits 64 unsigned bits but comes
            // out of get<int>() as -1.
            EXPECT_EQ(mine.asInt(), theirs.get<int>()) << at;
            EXPECT_EQ(mine.asDouble(), theirs.get<double>()) << at;
            return;
        // No asInt() check here: numbers such as 18446744073709551616 end up as floats, and
        // converting a double outside the range of int is undefined.
        case json::value_t::number_float:
            ASSERT_EQ(mine.kind(), Kind::Float) << at;
            EXPECT_EQ(mine.asDouble(), theirs.get<double>()) << at;
            return;
        case json::value_t::string:
            ASSERT_EQ(mine.kind(), Kind::Text) << at;
            EXPECT_EQ(mine.text(), theirs.get<std::string>()) << at;
            return;
        case json::value_t::array:
            ASSERT_EQ(mine.kind(), Kind::List) << at;
            // The root is level 0, so containers at levels 0 to 15 are opened and one at level 16
            // is compared by kind alone.
            if (level >= kComparedLevels) return;
            ASSERT_EQ(mine.items().size(), theirs.size()) << at;
            for (std::size_t i = 0; i < theirs.size(); ++i) {
                expectSame(mine.items()[i], theirs[i], at + "[" + std::to_string(i) + "]",
                           level + 1);
            }
            return;
        case json::value_t::object: {
            ASSERT_EQ(mine.kind(), Kind::Object) << at;
            if (level >= kComparedLevels) return;
            // nlohmann's default object iterates in key order, so the two sides can be matched by
            // position. The size assertion that follows keeps sorted[i] within range.
            const auto sorted = mine.sortedMembers();
            ASSERT_EQ(sorted.size(), theirs.size()) << at;
            std::size_t i = 0;
            for (const auto& [name, value] : theirs.items()) {
                EXPECT_EQ(sorted[i]->first, name) << at;
                ASSERT_NE(mine.find(name), nullptr) << at << "." << name;
                // Compares addresses, not values: lookup by name and the sorted view must lead to
                // the same stored member. With a name given twice, this catches a lookup that
                // stops at the first one while the view holds the last.
                EXPECT_EQ(mine.find(name), &sorted[i]->second) << at << "." << name;
                expectSame(sorted[i]->second, value, at + "." + name, level + 1);
                ++i;
            }
            return;
        }
        default:
            ADD_FAILURE() << at << ": a kind JSON text does not make";
    }
}

void expectSameAsNlohmann(const std::string& text) {
    // The trace puts the document in each failure message below it, cut to 200 characters so that
    // a whole content file is not printed.
    SCOPED_TRACE(text.size() > 200 ? text.substr(0, 200) + "..." : text);
    expectSame(ContentJson::parse(text), json::parse(text), "$", 0);
}

TEST(ContentJson, ReadsTheShippedContentAsNlohmannDoes) {
    int files = 0;
    // The iterator does not go into subdirectories, so only files directly in the content
    // directory are read.
    for (const auto& entry : std::filesystem::directory_iterator(ER_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        expectSameAsNlohmann(text.str());
        ++files;
    }
    // Without this count, a directory holding no .json file would pass with nothing compared.
    EXPECT_GT(files, 0);
}

TEST(ContentJson, ReadsEveryFormAsNlohmannDoes) {
    // A hundred nested lists go far beyond the compared levels, so this checks that the text is
    // accepted and that its outer levels agree; the 1 in the middle is not compared.
    const std::string deep = std::string(100, '[') + "1" + std::string(100, ']');
    const char* const documents[] = {
        R"({})",
        R"([])",
        " \t\r\n{ \"a\" : [ 1 , -2 , 3.5 , -0 , 0 , 1e3 , 2E-2 , -1.5e+2 ] } \n",
        R"({"b": 1, "a": 2, "c": {"z": true, "y": false, "x": null}})",
        R"({"a": 1, "b": 2, "a": "last", "b": [3]})",  // a name given twice: the last counts
        R"({"t": "quote \" backslash \\ slash \/ \b\f\n\r\t end"})",
        R"({"t": "\u00e9 and \ud83d\ude00"})",  // \u escapes: nlohmann's reading
        "{\"t\": \"caf\xc3\xa9\"}",             // UTF-8 text: nlohmann's reading
        "\xef\xbb\xbf{\"bom\": 1}",             // a byte order mark: nlohmann skips it
        R"({"big": 18446744073709551615, "bigger": 18446744073709551616})",
        R"({"low": -9223372036854775808, "lower": -9223372036854775809})",
        R"({"tiny": 1e-400, "exact": 0.1, "many": 3.14159265358979323846264338327950288})",
        R"([1, [2, [3, [4, {"deep": [5]}]]]])",
        "\"text alone\"",
        "42",
        "true",
    };
    for (const char* text : documents) expectSameAsNlohmann(text);
    expectSameAsNlohmann(deep);
}

TEST(ContentJson, FaultsAreNlohmannsOwn) {
    const char* const faults[] = {
        "",
        "{",
        R"({"a": 1,})",
        R"([1, 2,])",
        R"({"a" 1})",
        R"({a: 1})",
        R"({"a": 01})",
        R"({"a": 1.})",
        R"({"a": .5})",
        R"({"a": +1})",
        R"({"a": 1e})",
        R"({"a": -})",
        R"({"a": 1e999})",  // beyond a double
        R"({"a": tru})",
        R"({"a": "open)",
        "{\"a\": \"tab\there\"}",  // a control character in text
        "{\"a\": \"\xc3\"}",       // broken UTF-8
        R"({"a": "\ud83d"})",      // half a surrogate pair
        R"({"a": "\x"})",
        R"({"a": 1} extra)",
        R"({"a": 1}})",
    };
    for (const char* text : faults) {
        // The expected message is taken from nlohmann at run time, so the test does not depend on
        // the wording of one release. If nlohmann accepts the text there is nothing to compare
        // with, and the loop goes on to the next one.
        std::string expected;
        try {
            const json accepted = json::parse(text);
            ADD_FAILURE() << "nlohmann::json accepts " << text << " as " << accepted.dump();
            continue;
        } catch (const json::exception& e) {
            expected = e.what();
        }
        try {
            const ContentJson accepted = ContentJson::parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const json::exception& e) {
            // The whole message is compared, including the position nlohmann writes into a parse
            // error, so a fault found at a different byte shows up.
            EXPECT_EQ(e.what(), expected) << text;
        }
    }
}

}  // namespace
