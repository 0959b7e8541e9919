// MyVar: every bit of game progress of one game, a value the game owns and hands to what reads or
// writes it. The initial values, ranges and whether the save record carries a field are in one
// table, kFields in my_var.cpp; construction, reset_fun, the field registry and the save record
// all work from it.
#pragma once

#include <span>
#include <string_view>

#include "game/state/field_registry.hpp"
#include "game/state/field_row.hpp"
#include "game/state/flag_array.hpp"

namespace game {

struct MyVar {
    // Every field at its initial value.
    MyVar();

    // Every field but `so` back to its initial value, with a new FlagArray for each flag array.
    void reset_fun();

    // `so`, the handle of the local store, is not kept here: the root clip's save owns the
    // store (state/game_save.hpp) and hands it to SaveRecord for each save and load.

    bool yes_Clicked{};
    bool no_Clicked{};
    bool screenDismiss{};
    int lastFrame{};
    int TopCount{};
    bool DragClip{};
    double panelFrame{};
    int bgf{};
    bool HitClip{};
    bool menu_clicked{};
    int cframe{};
    bool downPressed{};
    bool monopen{};
    bool monVal{};
    bool Hint_clicked{};

    FlagArray FrmArr{};
    FlagArray ClothTakeArr{};
    FlagArray ClothHitArr{};
    FlagArray SickleTakeArr{};
    FlagArray SickleHitArr{};
    FlagArray BowlTakeArr{};
    FlagArray BowlHitArr{};
    FlagArray LadderTakeArr{};
    FlagArray LadderHitArr{};
    FlagArray CuttingPlierTakeArr{};
    FlagArray CuttingPlierHitArr{};
    FlagArray KeyTakeArr{};
    FlagArray KeyHitArr{};
    FlagArray HammerTakeArr{};
    FlagArray HammerHitArr{};
    FlagArray HacksawPieceTakeArr{};
    FlagArray HacksawPieceHitArr{};
    FlagArray PieceTakeArr{};
    FlagArray PieceHitArr{};
    FlagArray RopeTakeArr{};
    FlagArray RopeHitArr{};
    FlagArray RodTakeArr{};
    FlagArray RodHitArr{};
    FlagArray PetrolcanTakeArr{};
    FlagArray PetrolcanHitArr{};
    FlagArray CrowbarTakeArr{};
    FlagArray CrowbarHitArr{};
    FlagArray BucketTakeArr{};
    FlagArray BucketHitArr{};
    FlagArray ScrewdriverTakeArr{};
    FlagArray ScrewdriverHitArr{};
    FlagArray IconTakeArr{};
    FlagArray IconHitArr{};
    FlagArray StickTakeArr{};
    FlagArray StickHitArr{};
    FlagArray MagnetTakeArr{};
    FlagArray MagnetHitArr{};
    FlagArray LadderRopeTakeArr{};
    FlagArray LadderRopeHitArr{};
    FlagArray TrowelTakeArr{};
    FlagArray TrowelHitArr{};
    FlagArray HookTakeArr{};
    FlagArray StoneHitArr{};
    FlagArray GlassHitArr{};
    FlagArray WoodArr{};
    FlagArray OpenArr{};

    int bowlstoneNum{};
    int leafNum{};
    int scraper1Num{};
    int stone1Num{};
    int glass1Num{};
    int bag1Num{};
    int scroll1Num{};
    int steelrodNum{};
    int tube1Num{};
    int egg1Num{};
    int round1Num{};
    int pump1Num{};
    int star1Num{};
    int hornNum{};
    int bricksNum{};
    int brush1Num{};
    int spannerNum{};
    int yellowrodNum{};
    int handle1Num{};

    int PieceCount{};
    int PieceHitCount{};
    int StickCount{};
    int StickHitCount{};
    int LadderRopeCount{};
    int LadderRopeTakeCount{};
    int LadderRopeHitCount{};

    bool SymbolClue1{};
    bool SymbolClue2{};
    bool SymbolClue3{};
    bool SymbolDone{};
    bool WallClue{};
    bool WallDone{};
    bool BrickClue{};
    bool BrickDone{};
    bool SwapDone{};

    bool leaf_hitted{};
    bool bowlstone_hitted{};
    bool scraper1_hitted{};
    bool stone1_hitted{};
    bool stone2_hitted{};
    bool stone3_hitted{};
    bool stone4_hitted{};
    bool glass1_hitted{};
    bool glass2_hitted{};
    bool glass3_hitted{};
    bool hacksawpiece1_hitted{};
    bool hacksawpiece2_hitted{};
    bool hacksawpiece3_hitted{};
    bool steelrod_hitted{};
    bool sickle1_hitted{};
    bool sickle2_hitted{};
    bool petrolcan1_hitted{};
    bool petrolcan2_hitted{};
    bool round1_hitted{};
    bool tube1_hitted{};
    bool pump1_hitted{};
    bool egg1_hitted{};
    bool star1_hitted{};
    bool Pieces_hitted{};
    bool hammer1_hitted{};
    bool hammer2_hitted{};
    bool hammer3_hitted{};
    bool horn_hitted{};
    bool bricks_hitted{};
    bool brush1_hitted{};
    bool rope1_hitted{};
    bool rope2_hitted{};
    bool spanner_hitted{};
    bool yellowrod_hitted{};
    bool Icons_hitted{};
    bool handle1_hitted{};
    bool Crowbars_hitted{};
    bool Sticks_hitted{};
    bool Ladderropes_hitted{};
};

using MyVarField = FieldRow<MyVar>;

// Every field of MyVar, in its order.
std::span<const MyVarField> myVarFields();
// The row of `name`, or nullptr.
const MyVarField* findMyVarField(std::string_view name);

// Registers every field of `state` as "MyVar.<name>".
void registerMyVarFields(FieldRegistry& registry, MyVar& state);

}  // namespace game
