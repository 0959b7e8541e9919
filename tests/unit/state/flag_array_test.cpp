/*
 * Checks a fixed-size row of flags numbered from 1 and its JSON form, an array of texts with an
 * empty text at index 0. Setting, reading and counting put up with numbers outside the row, while
 * reading from JSON refuses a value that differs in length, type or spelling. The caller passes
 * the expected size to fromJson, which gives an empty result on refusal. The capacity limits both
 * ways of making a row.
 */
#include "game/state/flag_array.hpp"

#include <gtest/gtest.h>

namespace {

using game::FieldValue;
using game::FlagArray;

TEST(FlagArray, StartsAllFalseWithEmptyElementZero) {
    const FlagArray flags(3);
    EXPECT_EQ(flags.size(), 3);
    EXPECT_EQ(flags.toJson(), FieldValue::parse(R"(["", "false", "false", "false"])"));
}

TEST(FlagArray, SetsOnlyElementsOneToN) {
    FlagArray flags(3);
    // Numbers outside 1 to 3 are ignored, so the row still equals a fresh one.
    for (int k : {-1, 0, 4, 100}) flags.set(k);
    EXPECT_EQ(flags, FlagArray(3));
    flags.set(3);
    EXPECT_TRUE(flags.is(3));
    EXPECT_FALSE(flags.is(2));
    EXPECT_FALSE(flags.is(0));
    EXPECT_FALSE(flags.is(4));
    EXPECT_EQ(flags.toJson(), FieldValue::parse(R"(["", "false", "false", "true"])"));
}

TEST(FlagArray, CountsAndFindsSetElementsOfAllOrOfTheFirstK) {
    FlagArray flags(4);
    EXPECT_FALSE(flags.any());
    EXPECT_EQ(flags.count(), 0);
    flags.set(2);
    flags.set(4);
    EXPECT_TRUE(flags.any());
    EXPECT_EQ(flags.count(), 2);
    // Flags 2 and 4 are set: the first one holds none, the first two hold one.
    EXPECT_FALSE(flags.any(1));
    EXPECT_TRUE(flags.any(2));
    EXPECT_EQ(flags.count(3), 1);
    EXPECT_EQ(flags.count(4), 2);
    // A limit past the end counts the whole row; zero or less counts nothing.
    EXPECT_EQ(flags.count(100), 2);
    EXPECT_EQ(flags.count(0), 0);
    EXPECT_EQ(flags.count(-1), 0);
    FlagArray full(FlagArray::kCapacity);
    full.set(FlagArray::kCapacity);
    EXPECT_EQ(full.count(FlagArray::kCapacity), 1);
    EXPECT_EQ(full.count(FlagArray::kCapacity - 1), 0);
}

TEST(FlagArray, ReadsBackWhatItWrites) {
    FlagArray flags(5);
    flags.set(1);
    flags.set(4);
    EXPECT_EQ(FlagArray::fromJson(flags.toJson(), 5), flags);
    // A row of no flags still writes element 0.
    EXPECT_EQ(FlagArray::fromJson(FieldValue::parse(R"([""])"), 0), FlagArray(0));
}

TEST(FlagArray, RefusesAnythingButTheExactTexts) {
    const char* cases[] = {
        R"(["", "false", "true"])",                    // one short
        R"(["", "false", "true", "false", "false"])",  // one long
        R"(["false", "false", "true", "false"])",      // element 0 is not ""
        R"([null, "false", "true", "false"])",
        R"(["", "false", "TRUE", "false"])",
        R"(["", "false", true, "false"])",
        R"(["", "false", 1, "false"])",
        R"(["", "false", "", "false"])",
        R"({"0": "", "1": "false", "2": "false", "3": "false"})",
        R"("false")",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(FlagArray::fromJson(FieldValue::parse(text), 3)) << text;
    }
}

TEST(FlagArray, HoldsUpToItsCapacity) {
    constexpr int n = FlagArray::kCapacity;
    FlagArray full(n);
    full.set(n);
    EXPECT_EQ(full.size(), n);
    EXPECT_TRUE(full.is(n));
    EXPECT_EQ(FlagArray::fromJson(full.toJson(), n), full);
    EXPECT_EQ(FlagArray(n + 1).size(), n);
    // One empty text and n + 1 flags make the right length for n + 1, so only the capacity can
    // refuse it. The constructor cuts the size down instead.
    FieldValue tooLong = FieldValue::array({""});
    for (int k = 0; k <= n; ++k) tooLong.push_back("false");
    EXPECT_FALSE(FlagArray::fromJson(tooLong, n + 1));
}

}  // namespace
