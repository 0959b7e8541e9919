/*
 * Pins down how one script line is cut into words, and which part of it remains as code once a
 * comment is taken off. A table of lines covers spacing, quotes, escapes and comments, and two
 * single tests cover the quoted flag and the error for an open quote.
 */
#include "app/headless/line_tokens.hpp"

#include <gtest/gtest.h>

namespace headless {
namespace {

struct SplitCase {
    std::string line;
    std::vector<std::string> words;
    // The line up to its comment, with trailing blanks dropped but leading and inner ones kept.
    std::string code;
};

class SplitLine : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLine, GivesTheWordsAndTheCodeBeforeTheComment) {
    const SplitCase& c = GetParam();
    const LineTokens got = splitLine(c.line);
    std::vector<std::string> words;
    for (const Token& t : got.tokens) words.push_back(t.text);
    EXPECT_EQ(words, c.words);
    EXPECT_EQ(std::string(got.code), c.code);
}

// A # starts a comment even inside a bare word, but not between quotes. A fully quoted word loses
// its quotes, while "a b"] keeps them because a bracket follows.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLine,
    testing::Values(
        SplitCase{"", {}, ""}, SplitCase{"   # only a comment", {}, ""},
        SplitCase{"tap play_btn", {"tap", "play_btn"}, "tap play_btn"},
        SplitCase{"  wait   500  # half a second", {"wait", "500"}, "  wait   500"},
        SplitCase{"echo \"a # b\"  # c", {"echo", "a # b"}, "echo \"a # b\""},
        SplitCase{"echo \"say \\\"hi\\\"\"", {"echo", "say \"hi\""}, "echo \"say \\\"hi\\\"\""},
        SplitCase{"expect Ads.array == [12, \"a b\"]",
                  {"expect", "Ads.array", "==", "[12,", "\"a b\"]"},
                  "expect Ads.array == [12, \"a b\"]"},
        SplitCase{"tap\tplay_btn\r", {"tap", "play_btn"}, "tap\tplay_btn"},
        SplitCase{"tap x#y", {"tap", "x"}, "tap x"}));

// Both words have the text x, so only the flag can tell them apart.
TEST(SplitLine, TellsAQuotedWordFromABareOne) {
    const LineTokens got = splitLine("echo \"x\" x");
    ASSERT_EQ(got.tokens.size(), 3u);
    EXPECT_TRUE(got.tokens[1].quoted);
    EXPECT_FALSE(got.tokens[2].quoted);
}

TEST(SplitLine, RefusesAnUnclosedQuote) {
    EXPECT_THROW(splitLine("echo \"open"), LineError);
}

}  // namespace
}  // namespace headless
