/*
 * Checks the table of root fields against a RootFields object, and the registry built from that
 * table. A snapshot reads the table through its getters into a map by name, so fields can be
 * compared before and after a change. The tests write through one path, a row, a member or a
 * registered field, and read back through another, which ties a name to its member.
 */
#include "game/state/root_fields.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "game/state/overloaded.hpp"

namespace {

using game::FieldValue;
using game::RootField;
using game::RootFields;

using Snapshot = std::map<std::string, FieldValue>;

Snapshot snapshot(const RootFields& fields) {
    Snapshot out;
    for (const RootField& f : game::rootFieldTable()) out[std::string(f.name)] = f.get(fields);
    return out;
}

// A value the row takes that differs from its initial one.
FieldValue anotherValue(const RootField& row, const FieldValue& initial) {
    return std::visit(
        game::Overloaded{
            [&](const RootField::Boolean&) { return FieldValue(!initial.get<bool>()); },
            [&](const RootField::Int& s) {
                // An Int row that starts at its max steps down, because one above would be out of
                // range: initial 5 with max 5 gives 4, while initial 0 gives 1.
                return FieldValue(s.initial < s.max ? s.initial + 1 : s.initial - 1);
            },
            [&](const RootField::Int64& s) { return FieldValue(s.initial + 1); },
            [&](const RootField::Number& s) { return FieldValue(s.initial + 1); },
            [&](const RootField::Flags&) { return initial; },
            [&](const RootField::Text& s) { return FieldValue(s.digits ? "42" : "x"); },
            [&](const RootField::Texts&) {
                return FieldValue::array({"a", "b"});
            },
            [&](const RootField::ItemIds&) {
                return FieldValue::array({3, 1});
            },
            [&](const RootField::List&) {
                return FieldValue::array({1, "b"});
            },
        },
        row.slot);
}

TEST(RootFieldsTest, EveryRowReadsAndWritesAMemberOfItsOwn) {
    for (const RootField& row : game::rootFieldTable()) {
        // A fresh object per row keeps the change made for one row out of the comparison for the
        // next.
        RootFields fields;
        const Snapshot before = snapshot(fields);
        const FieldValue value = anotherValue(row, row.get(fields));
        ASSERT_TRUE(row.set(fields, value)) << row.name << " = " << value.dump();
        const Snapshot after = snapshot(fields);
        for (const auto& [name, now] : after) {
            // The two sides are equal when the row's own entry changed and when another entry did
            // not. Two rows bound to the same member would show a second change here and fail.
            EXPECT_EQ(now != before.at(name), name == row.name) << row.name << " / " << name;
        }
    }
}

TEST(RootFieldsTest, AResetFieldGoesBackToANewGame) {
    RootFields fields;
    const Snapshot fresh = snapshot(fields);
    fields.score = 1234;
    fields.array = {5, 6};
    fields.clueArr = {"", "x"};
    fields.total = 3;
    for (const char* name : {"score", "array", "clueArr", "total"}) {
        game::resetRootField(fields, name);
    }
    EXPECT_EQ(snapshot(fields), fresh);
    EXPECT_THROW(game::resetRootField(fields, "nothing"), std::logic_error);
}

TEST(RootFieldsTest, TheRegistryNamesEachFieldAdsAndTakesOnlyWhatFits) {
    RootFields fields;
    game::FieldRegistry registry;
    game::registerRootFields(registry, fields);
    // The score changes after registration and the registry still reads 21, so its fields refer to
    // this object, which has to outlive them.
    fields.score = 21;
    EXPECT_EQ(registry.get("Ads.score"), 21);
    const game::Field* score = registry.find("Ads.score");
    ASSERT_NE(score, nullptr);
    EXPECT_FALSE(score->set(-1));
    EXPECT_FALSE(score->set(FieldValue(game::kMaxScore + 1)));
    EXPECT_TRUE(score->set(FieldValue(game::kMaxScore)));
    EXPECT_EQ(fields.score, game::kMaxScore);
    const game::Field* array = registry.find("Ads.array");
    ASSERT_NE(array, nullptr);
    EXPECT_FALSE(array->set(FieldValue::array({game::kItemCount + 1})));
    EXPECT_TRUE(array->set(FieldValue::array({game::kItemCount})));
}

}  // namespace
