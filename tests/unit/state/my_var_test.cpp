/*
 * Checks the game state store against a hand-written list of its fields, which the tests walk
 * beside the table from myVarFields. Each list entry pairs a name with a function that changes the
 * member directly, so the table's names, order and bindings are tested from outside the table.
 * Snapshots taken before and after a change show which rows moved. The rest covers the reset,
 * which fields are saved, and reading and setting through a FieldRegistry bound to the same state
 * object.
 */
#include "game/state/my_var.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "state_fixture.hpp"

namespace {

using game::FieldRegistry;
using game::FieldValue;
using game::FlagArray;
using game::MyVar;
using state_test::myVarSnapshot;

// Moves a field away from any initial value, by writing the member itself.
void poke(bool& b) {
    b = !b;
}
// The member's type picks the overload, so a field of a new type needs one of its own before it
// can be listed.
void poke(int& n) {
    n += 1;
}
void poke(double& d) {
    d += 0.5;
}
void poke(FlagArray& f) {
    // Setting a flag twice changes nothing, unlike the other overloads, so the tests reset the
    // state before poking the same field again.
    f.set(1);
}

struct Named {
    std::string name;
    std::function<void(MyVar&)> poke;
};
// The one token gives both the text and the member, so an entry's name cannot drift from what it
// changes. Inside the lambda, poke means the overloads above, not the member of Named.
#define FIELD(name)                                    \
    Named {                                            \
#name, [](MyVar & state) { poke(state.name); } \
    }

// Every field of the game state store, in its documented order.
const std::vector<Named>& documentedFields() {
    // Built on the first call and kept, so the returned reference stays valid throughout the run.
    static const std::vector<Named> all = {
        FIELD(yes_Clicked),
        FIELD(no_Clicked),
        FIELD(screenDismiss),
        FIELD(lastFrame),
        FIELD(TopCount),
        FIELD(DragClip),
        FIELD(panelFrame),
        FIELD(bgf),
        FIELD(HitClip),
        FIELD(menu_clicked),
        FIELD(cframe),
        FIELD(downPressed),
        FIELD(monopen),
        FIELD(monVal),
        FIELD(Hint_clicked),
        FIELD(FrmArr),
        FIELD(ClothTakeArr),
        FIELD(ClothHitArr),
        FIELD(SickleTakeArr),
        FIELD(SickleHitArr),
        FIELD(BowlTakeArr),
        FIELD(BowlHitArr),
        FIELD(LadderTakeArr),
        FIELD(LadderHitArr),
        FIELD(CuttingPlierTakeArr),
        FIELD(CuttingPlierHitArr),
        FIELD(KeyTakeArr),
        FIELD(KeyHitArr),
        FIELD(HammerTakeArr),
        FIELD(HammerHitArr),
        FIELD(HacksawPieceTakeArr),
        FIELD(HacksawPieceHitArr),
        FIELD(PieceTakeArr),
        FIELD(PieceHitArr),
        FIELD(RopeTakeArr),
        FIELD(RopeHitArr),
        FIELD(RodTakeArr),
        FIELD(RodHitArr),
        FIELD(PetrolcanTakeArr),
        FIELD(PetrolcanHitArr),
        FIELD(CrowbarTakeArr),
        FIELD(CrowbarHitArr),
        FIELD(BucketTakeArr),
        FIELD(BucketHitArr),
        FIELD(ScrewdriverTakeArr),
        FIELD(ScrewdriverHitArr),
        FIELD(IconTakeArr),
        FIELD(IconHitArr),
        FIELD(StickTakeArr),
        FIELD(StickHitArr),
        FIELD(MagnetTakeArr),
        FIELD(MagnetHitArr),
        FIELD(LadderRopeTakeArr),
        FIELD(LadderRopeHitArr),
        FIELD(TrowelTakeArr),
        FIELD(TrowelHitArr),
        FIELD(HookTakeArr),
        FIELD(StoneHitArr),
        FIELD(GlassHitArr),
        FIELD(WoodArr),
        FIELD(OpenArr),
        FIELD(bowlstoneNum),
        FIELD(leafNum),
        FIELD(scraper1Num),
        FIELD(stone1Num),
        FIELD(glass1Num),
        FIELD(bag1Num),
        FIELD(scroll1Num),
        FIELD(steelrodNum),
        FIELD(tube1Num),
        FIELD(egg1Num),
        FIELD(round1Num),
        FIELD(pump1Num),
        FIELD(star1Num),
        FIELD(hornNum),
        FIELD(bricksNum),
        FIELD(brush1Num),
        FIELD(spannerNum),
        FIELD(yellowrodNum),
        FIELD(handle1Num),
        FIELD(PieceCount),
        FIELD(PieceHitCount),
        FIELD(StickCount),
        FIELD(StickHitCount),
        FIELD(LadderRopeCount),
        FIELD(LadderRopeTakeCount),
        FIELD(LadderRopeHitCount),
        FIELD(SymbolClue1),
        FIELD(SymbolClue2),
        FIELD(SymbolClue3),
        FIELD(SymbolDone),
        FIELD(WallClue),
        FIELD(WallDone),
        FIELD(BrickClue),
        FIELD(BrickDone),
        FIELD(SwapDone),
        FIELD(leaf_hitted),
        FIELD(bowlstone_hitted),
        FIELD(scraper1_hitted),
        FIELD(stone1_hitted),
        FIELD(stone2_hitted),
        FIELD(stone3_hitted),
        FIELD(stone4_hitted),
        FIELD(glass1_hitted),
        FIELD(glass2_hitted),
        FIELD(glass3_hitted),
        FIELD(hacksawpiece1_hitted),
        FIELD(hacksawpiece2_hitted),
        FIELD(hacksawpiece3_hitted),
        FIELD(steelrod_hitted),
        FIELD(sickle1_hitted),
        FIELD(sickle2_hitted),
        FIELD(petrolcan1_hitted),
        FIELD(petrolcan2_hitted),
        FIELD(round1_hitted),
        FIELD(tube1_hitted),
        FIELD(pump1_hitted),
        FIELD(egg1_hitted),
        FIELD(star1_hitted),
        FIELD(Pieces_hitted),
        FIELD(hammer1_hitted),
        FIELD(hammer2_hitted),
        FIELD(hammer3_hitted),
        FIELD(horn_hitted),
        FIELD(bricks_hitted),
        FIELD(brush1_hitted),
        FIELD(rope1_hitted),
        FIELD(rope2_hitted),
        FIELD(spanner_hitted),
        FIELD(yellowrod_hitted),
        FIELD(Icons_hitted),
        FIELD(handle1_hitted),
        FIELD(Crowbars_hitted),
        FIELD(Sticks_hitted),
        FIELD(Ladderropes_hitted),
    };
    return all;
}
#undef FIELD

class MyVarTest : public ::testing::Test {
  protected:
    // The test framework makes a new fixture for each test, so every test starts from a new game.
    MyVar state;
};

TEST_F(MyVarTest, TableListsEveryFieldInOrderBoundToItsOwnMember) {
    const auto table = game::myVarFields();
    // The loop indexes the list by the table's positions, so a difference in length has to end the
    // test here.
    ASSERT_EQ(table.size(), documentedFields().size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Named& field = documentedFields()[i];
        EXPECT_EQ(table[i].name, field.name) << "at " << i;

        // Writing the member moves exactly the table row of the same name.
        state.reset_fun();
        // Taken after a reset, so changes made for earlier fields do not show up in this
        // comparison.
        const auto before = myVarSnapshot(state);
        field.poke(state);
        const auto after = myVarSnapshot(state);
        for (const auto& [name, value] : after) {
            // Compares two yes-or-no answers for each row: did it move, and is it the poked one?
            // If two rows had their members swapped, poking one field would fail twice, once for
            // the row that stayed still and once for the row that moved.
            EXPECT_EQ(value != before.at(name), name == field.name) << field.name << " / " << name;
        }
    }
}

TEST_F(MyVarTest, OnlyTheWalkthroughAndConnectivityFlagsStayOutOfTheRecord) {
    const std::set<std::string> unsaved = {"yes_Clicked", "no_Clicked", "screenDismiss",
                                           "monopen",     "monVal",     "Hint_clicked"};
    for (const game::MyVarField& f : game::myVarFields()) {
        // The check works both ways: a field outside the set must be saved, and one inside must
        // not. A new unsaved field has to be added to the set.
        EXPECT_EQ(f.saved, !unsaved.contains(std::string(f.name))) << f.name;
    }
}

TEST_F(MyVarTest, ResetGoesBackToTheValuesOfANewGame) {
    const auto fresh = myVarSnapshot(MyVar{});
    // Twice, so that a reset after a reset is no different.
    for (int round = 0; round < 2; ++round) {
        for (const Named& field : documentedFields()) field.poke(state);
        // Poking sets flag 1 only. These are the last flags of their rows, so a reset that cleared
        // just the beginning would be noticed.
        state.KeyHitArr.set(4);
        state.FrmArr.set(48);
        // Without this, the check after the reset would also pass if the pokes had changed
        // nothing.
        EXPECT_NE(myVarSnapshot(state), fresh);
        state.reset_fun();
        EXPECT_EQ(myVarSnapshot(state), fresh) << "in round " << round;
    }
    // The reset clears the flags but keeps the row's length.
    EXPECT_EQ(state.FrmArr.size(), 48);
    EXPECT_FALSE(state.KeyHitArr.is(4));
}

TEST_F(MyVarTest, ANewGameHasTakenUsedAndOpenedNothing) {
    for (const game::MyVarField& f : game::myVarFields()) {
        const FieldValue value = f.get(state);
        if (value.is_array()) {
            // The JSON array has element 0 in front of the flags, so its size less one is the
            // number of flags: 5 elements for KeyHitArr give 4. The result is used directly, so
            // each array in the table must read back as a FlagArray.
            EXPECT_FALSE(FlagArray::fromJson(value, static_cast<int>(value.size()) - 1)->any())
                << f.name;
        }
    }
    EXPECT_EQ(state.lastFrame, 0);
    // This one starts at 1, not 0: the registry cases below refuse 0 for cframe but take it for
    // lastFrame.
    EXPECT_EQ(state.cframe, 1);
    EXPECT_FALSE(state.downPressed);
    EXPECT_EQ(state.PieceCount + state.StickCount + state.LadderRopeCount, 0);
}

TEST_F(MyVarTest, RegistersEveryFieldUnderItsName) {
    FieldRegistry registry;
    game::registerMyVarFields(registry, state);
    // Set after registering, so the values read below show that the registry reads the live
    // members and not a copy made at registration.
    state.KeyHitArr.set(2);
    state.cframe = 7;
    for (const game::MyVarField& f : game::myVarFields()) {
        EXPECT_EQ(registry.get("MyVar." + std::string(f.name)), f.get(state)) << f.name;
    }
    EXPECT_EQ(registry.get("MyVar.KeyHitArr"),
              FieldValue::parse(R"(["", "false", "true", "false", "false"])"));
    EXPECT_EQ(registry.get("MyVar.cframe"), 7);
    // A name that was not registered gives an empty result.
    EXPECT_FALSE(registry.get("MyVar.so"));
}

// The value is JSON text, so that 5, 5.0 and "5" reach the setter as an integer, a fraction type
// and a text.
struct SetCase {
    const char* field;
    const char* value;
    bool accepted;
};

TEST_F(MyVarTest, RegistrySetsOnlyValuesThatFit) {
    // Many cases sit on either side of a limit: cframe takes 1 and 11 but refuses 0 and 12. For
    // bgf, -5 fits while 2147483648 is one more than a 32-bit int can hold.
    const SetCase cases[] = {
        {"lastFrame", "0", true},
        {"lastFrame", "11", true},
        {"lastFrame", "12", false},
        {"lastFrame", "-1", false},
        {"lastFrame", "5.0", false},
        {"lastFrame", "\"5\"", false},
        {"TopCount", "47", true},
        {"TopCount", "48", false},
        {"cframe", "1", true},
        {"cframe", "11", true},
        {"cframe", "0", false},
        {"cframe", "12", false},
        {"bgf", "-5", true},
        {"bgf", "2147483648", false},
        {"panelFrame", "2.5", true},
        {"panelFrame", "3", true},
        {"panelFrame", "\"1\"", false},
        {"leafNum", "1", true},
        {"leafNum", "2", false},
        {"handle1Num", "-1", false},
        {"PieceCount", "3", true},
        {"PieceCount", "4", false},
        {"StickHitCount", "3", false},
        {"LadderRopeTakeCount", "4", true},
        {"LadderRopeHitCount", "5", false},
        {"downPressed", "true", true},
        {"downPressed", "1", false},
        {"SwapDone", "null", false},
        {"KeyHitArr", R"(["", "false", "false", "false", "true"])", true},
        {"KeyHitArr", R"(["", "false", "false", "true"])", false},
        {"KeyHitArr", R"(["", "false", "false", "false", "TRUE"])", false},
        {"KeyHitArr", R"([false, "false", "false", "false", "true"])", false},
    };
    FieldRegistry registry;
    game::registerMyVarFields(registry, state);
    for (const SetCase& c : cases) {
        // An accepted value from the case before would otherwise remain in the state.
        state.reset_fun();
        const std::string name = std::string("MyVar.") + c.field;
        const FieldValue value = FieldValue::parse(c.value);
        const auto before = myVarSnapshot(state);
        const game::Field* field = registry.find(name);
        // The pointer is used on the next line, so a misspelt field name must stop the test here.
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->set(value), c.accepted) << c.field << " = " << c.value;
        if (c.accepted) {
            // JSON numbers compare by value, so panelFrame set to 3 matches even though it is kept
            // as a double.
            EXPECT_EQ(registry.get(name), value) << c.field;
        } else {
            // The whole state is compared, not just this field, so a refused array must not leave
            // some of its flags behind, nor may a refusal touch another field.
            EXPECT_EQ(myVarSnapshot(state), before) << c.field << " = " << c.value;
        }
    }
}

}  // namespace
