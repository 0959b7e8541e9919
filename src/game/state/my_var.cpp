/*
 * Holds the table that describes each field of MyVar by name, member pointer, initial value,
 * limits and whether it is saved. Small constexpr builders make the rows, so the table is built
 * and checked at compile time. Construction and reset_fun() walk it to write the initial values,
 * findMyVarField() searches it for FlagRef, and registerMyVarFields() passes it to the registry. A
 * member added to the struct without a row here keeps its value through a reset and cannot be
 * found by name, so struct and table must change together.
 */
#include "game/state/my_var.hpp"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Names for the `saved` argument, so that a table row does not end in a bare true or false. Only
// boolean() takes that argument; the other builders that fill a row directly mark it saved.
constexpr bool kSaved = true;
constexpr bool kNotSaved = false;

using F = MyVarField;

// `field` is a pointer to member, not to an object, so one constant row serves any MyVar. The
// caller chooses `saved` because some booleans, such as yes_Clicked, stay out of the record.
constexpr F boolean(std::string_view name, bool MyVar::*field, bool initial, bool saved) {
    return {.name = name, .slot = F::Boolean{.field = field, .initial = initial}, .saved = saved};
}
// A whole number with limits at both ends, always saved. The row for cframe, for example, starts
// at 1 with the limits 1 and 11, so its initial value must not be 0.
constexpr F integer(std::string_view name, int MyVar::*field, int initial, int min, int max) {
    return {.name = name,
            .slot = F::Int{.field = field, .initial = initial, .min = min, .max = max},
            .saved = kSaved};
}
// As integer(), but min and max are left at the defaults of F::Int; use it where the table has no
// limits to state, as for bgf.
constexpr F anyInteger(std::string_view name, int MyVar::*field, int initial) {
    return {.name = name, .slot = F::Int{.field = field, .initial = initial}, .saved = kSaved};
}
// No limits are given here either. The value is a double, so the row needs F::Number rather than
// F::Int; panelFrame is such a field.
constexpr F number(std::string_view name, double MyVar::*field, double initial) {
    return {.name = name, .slot = F::Number{.field = field, .initial = initial}, .saved = kSaved};
}
// `length` is the number of elements, counted from 1: FrmArr with 48 has the elements 1..48.
// FlagRef checks an element against this length, so "StoneHitArr[5]" is refused because that row
// says 4. There is no initial value to pass, as a fresh array is all "false".
constexpr F flags(std::string_view name, FlagArray MyVar::*field, int length) {
    return {.name = name, .slot = F::Flags{.field = field, .length = length}, .saved = kSaved};
}
// A single pick-up: 0, then 1 once its scene object has been taken.
constexpr F pickUp(std::string_view name, int MyVar::*field) {
    // The arguments after the field are initial value, minimum and maximum. The maximum of 1
    // matches FlagRef, which sets a counter to 1 and tests it for 1.
    return integer(name, field, 0, 0, 1);
}
// A use or step flag, or a clue: false until it happens.
constexpr F step(std::string_view name, bool MyVar::*field) {
    // Progress flags are always saved; a flag that must stay out of the record has to use
    // boolean() with kNotSaved.
    return boolean(name, field, false, kSaved);
}

using M = MyVar;

// The one list of MyVar's fields, in their order, with their initial values.
constexpr auto kFields = std::to_array<F>({
    boolean("yes_Clicked", &M::yes_Clicked, false, kNotSaved),
    boolean("no_Clicked", &M::no_Clicked, false, kNotSaved),
    boolean("screenDismiss", &M::screenDismiss, false, kNotSaved),
    integer("lastFrame", &M::lastFrame, 0, 0, 11),
    integer("TopCount", &M::TopCount, 0, 0, 47),
    boolean("DragClip", &M::DragClip, false, kSaved),
    number("panelFrame", &M::panelFrame, 1),
    anyInteger("bgf", &M::bgf, 1),
    boolean("HitClip", &M::HitClip, false, kSaved),
    boolean("menu_clicked", &M::menu_clicked, false, kSaved),
    integer("cframe", &M::cframe, 1, 1, 11),
    boolean("downPressed", &M::downPressed, false, kSaved),
    boolean("monopen", &M::monopen, false, kNotSaved),
    boolean("monVal", &M::monVal, false, kNotSaved),
    boolean("Hint_clicked", &M::Hint_clicked, false, kNotSaved),

    flags("FrmArr", &M::FrmArr, 48),
    flags("ClothTakeArr", &M::ClothTakeArr, 2),
    flags("ClothHitArr", &M::ClothHitArr, 1),
    flags("SickleTakeArr", &M::SickleTakeArr, 2),
    flags("SickleHitArr", &M::SickleHitArr, 2),
    flags("BowlTakeArr", &M::BowlTakeArr, 2),
    flags("BowlHitArr", &M::BowlHitArr, 1),
    flags("LadderTakeArr", &M::LadderTakeArr, 2),
    flags("LadderHitArr", &M::LadderHitArr, 1),
    flags("CuttingPlierTakeArr", &M::CuttingPlierTakeArr, 3),
    flags("CuttingPlierHitArr", &M::CuttingPlierHitArr, 2),
    flags("KeyTakeArr", &M::KeyTakeArr, 5),
    flags("KeyHitArr", &M::KeyHitArr, 4),
    flags("HammerTakeArr", &M::HammerTakeArr, 3),
    flags("HammerHitArr", &M::HammerHitArr, 4),
    flags("HacksawPieceTakeArr", &M::HacksawPieceTakeArr, 2),
    flags("HacksawPieceHitArr", &M::HacksawPieceHitArr, 3),
    flags("PieceTakeArr", &M::PieceTakeArr, 3),
    flags("PieceHitArr", &M::PieceHitArr, 3),
    flags("RopeTakeArr", &M::RopeTakeArr, 1),
    flags("RopeHitArr", &M::RopeHitArr, 3),
    flags("RodTakeArr", &M::RodTakeArr, 2),
    flags("RodHitArr", &M::RodHitArr, 2),
    flags("PetrolcanTakeArr", &M::PetrolcanTakeArr, 3),
    flags("PetrolcanHitArr", &M::PetrolcanHitArr, 3),
    flags("CrowbarTakeArr", &M::CrowbarTakeArr, 3),
    flags("CrowbarHitArr", &M::CrowbarHitArr, 3),
    flags("BucketTakeArr", &M::BucketTakeArr, 3),
    flags("BucketHitArr", &M::BucketHitArr, 2),
    flags("ScrewdriverTakeArr", &M::ScrewdriverTakeArr, 3),
    flags("ScrewdriverHitArr", &M::ScrewdriverHitArr, 2),
    flags("IconTakeArr", &M::IconTakeArr, 2),
    flags("IconHitArr", &M::IconHitArr, 2),
    flags("StickTakeArr", &M::StickTakeArr, 2),
    flags("StickHitArr", &M::StickHitArr, 2),
    flags("MagnetTakeArr", &M::MagnetTakeArr, 2),
    flags("MagnetHitArr", &M::MagnetHitArr, 1),
    flags("LadderRopeTakeArr", &M::LadderRopeTakeArr, 4),
    flags("LadderRopeHitArr", &M::LadderRopeHitArr, 4),
    flags("TrowelTakeArr", &M::TrowelTakeArr, 3),
    flags("TrowelHitArr", &M::TrowelHitArr, 2),
    flags("HookTakeArr", &M::HookTakeArr, 2),
    flags("StoneHitArr", &M::StoneHitArr, 4),
    flags("GlassHitArr", &M::GlassHitArr, 3),
    flags("WoodArr", &M::WoodArr, 8),
    flags("OpenArr", &M::OpenArr, 20),

    pickUp("bowlstoneNum", &M::bowlstoneNum),
    pickUp("leafNum", &M::leafNum),
    pickUp("scraper1Num", &M::scraper1Num),
    pickUp("stone1Num", &M::stone1Num),
    pickUp("glass1Num", &M::glass1Num),
    pickUp("bag1Num", &M::bag1Num),
    pickUp("scroll1Num", &M::scroll1Num),
    pickUp("steelrodNum", &M::steelrodNum),
    pickUp("tube1Num", &M::tube1Num),
    pickUp("egg1Num", &M::egg1Num),
    pickUp("round1Num", &M::round1Num),
    pickUp("pump1Num", &M::pump1Num),
    pickUp("star1Num", &M::star1Num),
    pickUp("hornNum", &M::hornNum),
    pickUp("bricksNum", &M::bricksNum),
    pickUp("brush1Num", &M::brush1Num),
    pickUp("spannerNum", &M::spannerNum),
    pickUp("yellowrodNum", &M::yellowrodNum),
    pickUp("handle1Num", &M::handle1Num),

    // Parts held and placed: 3 pieces, 2 sticks, 4 ladder ropes.
    integer("PieceCount", &M::PieceCount, 0, 0, 3),
    integer("PieceHitCount", &M::PieceHitCount, 0, 0, 3),
    integer("StickCount", &M::StickCount, 0, 0, 2),
    integer("StickHitCount", &M::StickHitCount, 0, 0, 2),
    integer("LadderRopeCount", &M::LadderRopeCount, 0, 0, 4),
    integer("LadderRopeTakeCount", &M::LadderRopeTakeCount, 0, 0, 4),
    integer("LadderRopeHitCount", &M::LadderRopeHitCount, 0, 0, 4),

    step("SymbolClue1", &M::SymbolClue1),
    step("SymbolClue2", &M::SymbolClue2),
    step("SymbolClue3", &M::SymbolClue3),
    step("SymbolDone", &M::SymbolDone),
    step("WallClue", &M::WallClue),
    step("WallDone", &M::WallDone),
    step("BrickClue", &M::BrickClue),
    step("BrickDone", &M::BrickDone),
    step("SwapDone", &M::SwapDone),

    step("leaf_hitted", &M::leaf_hitted),
    step("bowlstone_hitted", &M::bowlstone_hitted),
    step("scraper1_hitted", &M::scraper1_hitted),
    step("stone1_hitted", &M::stone1_hitted),
    step("stone2_hitted", &M::stone2_hitted),
    step("stone3_hitted", &M::stone3_hitted),
    step("stone4_hitted", &M::stone4_hitted),
    step("glass1_hitted", &M::glass1_hitted),
    step("glass2_hitted", &M::glass2_hitted),
    step("glass3_hitted", &M::glass3_hitted),
    step("hacksawpiece1_hitted", &M::hacksawpiece1_hitted),
    step("hacksawpiece2_hitted", &M::hacksawpiece2_hitted),
    step("hacksawpiece3_hitted", &M::hacksawpiece3_hitted),
    step("steelrod_hitted", &M::steelrod_hitted),
    step("sickle1_hitted", &M::sickle1_hitted),
    step("sickle2_hitted", &M::sickle2_hitted),
    step("petrolcan1_hitted", &M::petrolcan1_hitted),
    step("petrolcan2_hitted", &M::petrolcan2_hitted),
    step("round1_hitted", &M::round1_hitted),
    step("tube1_hitted", &M::tube1_hitted),
    step("pump1_hitted", &M::pump1_hitted),
    step("egg1_hitted", &M::egg1_hitted),
    step("star1_hitted", &M::star1_hitted),
    step("Pieces_hitted", &M::Pieces_hitted),
    step("hammer1_hitted", &M::hammer1_hitted),
    step("hammer2_hitted", &M::hammer2_hitted),
    step("hammer3_hitted", &M::hammer3_hitted),
    step("horn_hitted", &M::horn_hitted),
    step("bricks_hitted", &M::bricks_hitted),
    step("brush1_hitted", &M::brush1_hitted),
    step("rope1_hitted", &M::rope1_hitted),
    step("rope2_hitted", &M::rope2_hitted),
    step("spanner_hitted", &M::spanner_hitted),
    step("yellowrod_hitted", &M::yellowrod_hitted),
    step("Icons_hitted", &M::Icons_hitted),
    step("handle1_hitted", &M::handle1_hitted),
    step("Crowbars_hitted", &M::Crowbars_hitted),
    step("Sticks_hitted", &M::Sticks_hitted),
    step("Ladderropes_hitted", &M::Ladderropes_hitted),
});

// Usable in a static_assert because kFields and this function are both constexpr. get_if gives
// nullptr for a row that is no flag array, and such rows pass; for the others the length is
// compared, as in 48 <= 64 for FrmArr.
constexpr bool flagArraysFit() {
    return std::all_of(kFields.begin(), kFields.end(), [](const MyVarField& f) {
        const auto* flags = std::get_if<MyVarField::Flags>(&f.slot);
        return flags == nullptr || flags->length <= FlagArray::kCapacity;
    });
}
// FlagArray takes at most kCapacity elements, so a longer row stops the build here instead of
// failing when the state is constructed. A row of 65 would need a larger kCapacity first.
static_assert(flagArraysFit(), "a flag array is longer than FlagArray holds");

}  // namespace

// The members' own {} initialisers run first and give zero, false and arrays of size 0, in which
// set() does nothing. The table then supplies the real starting values, such as 1 for cframe, bgf
// and panelFrame.
MyVar::MyVar() {
    reset_fun();
}

// Works on the object in place, so references to this MyVar, such as the one GameSave holds, stay
// valid and see the new values. Unsaved fields are reset as well. Flag arrays have to be replaced
// whole, because FlagArray can set an element but not clear one.
void MyVar::reset_fun() {
    for (const MyVarField& f : kFields) f.reset(*this);
}

// The span views a constant of static storage duration, so it and pointers to its rows stay valid
// for the whole run.
std::span<const MyVarField> myVarFields() {
    return kFields;
}

// The row belongs to the table and must not be freed. Callers have to test for nullptr, as FlagRef
// does before it reads the slot.
const MyVarField* findMyVarField(std::string_view name) {
    return findRow(myVarFields(), name);
}

// The whole table is passed, including the rows marked kNotSaved: that mark does not keep a field
// out of this call. The rows supply names and member pointers, `state` the object they apply to.
void registerMyVarFields(FieldRegistry& registry, MyVar& state) {
    registerRows(registry, "MyVar", myVarFields(), state);
}

}  // namespace game
