// Texts from outside reach the debug log escaped and cut; secrets only by length and ending.
#include <gtest/gtest.h>

#include "game/services/outside_text.hpp"

namespace {

TEST(OutsideText, ControlCharactersAreEscaped) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain zone vz01", "plain zone vz01"},
        {"two\nlines\r\tand\\", "two\\nlines\\r\\tand\\\\"},
        {std::string("nul\0bell\x07"
                     "del\x7f",
                     13),
         "nul\\x00bell\\x07del\\x7f"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(game::outsideText(in), out);
}

TEST(OutsideText, CutTo200Characters) {
    EXPECT_EQ(game::outsideText(std::string(200, 'a')), std::string(200, 'a'));
    EXPECT_EQ(game::outsideText(std::string(201, 'a')), std::string(200, 'a') + "...");
}

TEST(OutsideText, RedactedShowsLengthAndLastFour) {
    EXPECT_EQ(game::redacted("0123456789abcdefSECRET9z8y"), "[26 chars, ...9z8y]");
    EXPECT_EQ(game::redacted("12345"), "[5 chars, ...2345]");
    // Four characters would be all of it: only the length then.
    EXPECT_EQ(game::redacted("1234"), "[4 chars]");
    EXPECT_EQ(game::redacted(""), "[0 chars]");
}

}  // namespace
