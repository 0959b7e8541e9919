/*
 * Checks the values of scenario scripts: how two of them compare, how they are read from text and
 * how they are written back in messages. The parser yields a ValueExpr, which may still hold
 * names, so the helpers turn it into a plain Value before the parse tests compare it.
 */
#include "app/headless/value.hpp"

#include <gtest/gtest.h>

#include "app/headless/value_parser.hpp"

namespace headless {
namespace {

// Lists are converted item by item, to any depth the parser let through. A variable is not looked
// up, its literal is returned as it stands, so this suits only texts without names.
Value toValue(const ValueExpr& e) {
    if (e.kind != ValueExpr::Kind::List) return e.literal;
    Value list = Value::array();
    for (const ValueExpr& item : e.items) list.push_back(toValue(item));
    return list;
}

Value literal(std::string_view text) {
    return toValue(parseValue(text));
}

struct CompareCase {
    Value found;
    CompareOp op;
    Value expected;
    bool holds;
};

class Compare : public testing::TestWithParam<CompareCase> {};

TEST_P(Compare, HoldsAsAScriptReaderExpects) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(holds(c.found, c.op, c.expected), c.holds)
        << formatValue(c.found) << " " << opText(c.op) << " " << formatValue(c.expected);
}

// Numbers compare with a small tolerance that covers 0.004 but not 0.02, and ordering respects it:
// 10.004 is not less than 10, yet it is less or equal. The tolerance reaches into lists, where
// order and length count as well. A text never equals a number here, and an empty value is not 0.
INSTANTIATE_TEST_SUITE_P(
    Values, Compare,
    testing::Values(
        CompareCase{3, CompareOp::Eq, 3, true}, CompareCase{3, CompareOp::Eq, 3.0, true},
        CompareCase{10.004, CompareOp::Eq, 10, true}, CompareCase{10.02, CompareOp::Eq, 10, false},
        CompareCase{10.004, CompareOp::Lt, 10, false}, CompareCase{10.004, CompareOp::Le, 10, true},
        CompareCase{9, CompareOp::Lt, 10, true}, CompareCase{11, CompareOp::Ge, 10, true},
        CompareCase{11, CompareOp::Ne, 10, true}, CompareCase{"a", CompareOp::Eq, "a", true},
        CompareCase{"a", CompareOp::Lt, "b", true}, CompareCase{"1", CompareOp::Eq, 1, false},
        CompareCase{true, CompareOp::Eq, true, true},
        CompareCase{true, CompareOp::Gt, false, false},
        CompareCase{Value::array({12, 3}), CompareOp::Eq, Value::array({12, 3.001}), true},
        CompareCase{Value::array({12, 3}), CompareOp::Eq, Value::array({3, 12}), false},
        CompareCase{Value::array({12}), CompareOp::Ne, Value::array({12, 3}), true},
        CompareCase{Value::array(), CompareOp::Eq, Value::array(), true},
        CompareCase{Value(), CompareOp::Eq, 0, false}));

struct ParseCase {
    std::string text;
    Value value;
};

class ParseValue : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseValue, ReadsEveryKindOfValue) {
    const ParseCase& c = GetParam();
    const Value got = literal(c.text);
    EXPECT_EQ(got, c.value) << c.text;
    // The type is checked apart from the value, so a whole number read as a floating one is caught
    // even if the two compare equal.
    EXPECT_EQ(got.type(), c.value.type()) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ParseValue,
    testing::Values(ParseCase{"12", 12}, ParseCase{"-3", -3}, ParseCase{"0.5", 0.5},
                    ParseCase{"-12.25", -12.25}, ParseCase{"\"playpage\"", "playpage"},
                    ParseCase{"\"\"", ""}, ParseCase{"true", true}, ParseCase{"false", false},
                    ParseCase{"[]", Value::array()}, ParseCase{"[ ]", Value::array()},
                    ParseCase{"[12, 3]", Value::array({12, 3})},
                    ParseCase{"[ \"a, b\" ,true,[1]]",
                              Value::array({"a, b", true, Value::array({1})})}));

// A name is kept without its dollar sign, also inside a list, where each item is an expression of
// its own.
TEST(ParseValue, KeepsANameForLater) {
    const ValueExpr v = parseValue("$depth");
    EXPECT_EQ(v.kind, ValueExpr::Kind::Variable);
    EXPECT_EQ(v.variable, "depth");
    const ValueExpr list = parseValue("[$a, 2]");
    ASSERT_EQ(list.kind, ValueExpr::Kind::List);
    EXPECT_EQ(list.items[0].variable, "a");
}

class BadValue : public testing::TestWithParam<std::string> {};

TEST_P(BadValue, IsALineError) {
    EXPECT_THROW(parseValue(GetParam()), LineError) << GetParam();
}

// A number needs digits on both sides of its point and takes no exponent. The run of 100000 open
// brackets must end in a LineError and not in an exhausted stack.
INSTANTIATE_TEST_SUITE_P(Values, BadValue,
                         testing::Values("playpage", "1.", ".5x", "12 3", "[1 2]", "[1,", "\"open",
                                         "$", "$1a", "True", "1e5", "[1,]", "--1",
                                         // lists nested past the limit, as deep as a line goes
                                         std::string(33, '[') + std::string(33, ']'),
                                         std::string(100000, '[')));

// The deepest nesting accepted; the list of bad values holds the same text one level deeper.
TEST(ParseValue, ReadsListsNestedToTheLimit) {
    EXPECT_NO_THROW(parseValue(std::string(32, '[') + std::string(32, ']')));
}

// Quotes inside a text are escaped. An empty value becomes a bare word, which sets it apart from
// the quoted text of the same letters.
TEST(FormatValue, WritesValuesAsAScriptWould) {
    EXPECT_EQ(formatValue(12), "12");
    EXPECT_EQ(formatValue(0.5), "0.5");
    EXPECT_EQ(formatValue("say \"hi\""), "\"say \\\"hi\\\"\"");
    EXPECT_EQ(formatValue(Value::array({12, "a", false})), "[12, \"a\", false]");
    EXPECT_EQ(formatValue(Value()), "nothing");
}

}  // namespace
}  // namespace headless
