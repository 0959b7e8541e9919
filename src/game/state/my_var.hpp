// MyVar: every bit of game progress, in class-wide fields read and written by name from any clip.
// The initial values and whether the save record carries a field are in one table, kFields in
// my_var.cpp; reset_fun, the field registry and the save record all work from it. The fields
// hold their initial values from start-up on.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/state/field_registry.hpp"
#include "game/state/flag_array.hpp"

namespace game {

struct MyVar {
    MyVar() = delete;

    // Every field but `so` back to its initial value, with a new FlagArray for each flag array.
    static void reset_fun();

    // `so`, the handle of the local store, is not kept here: the root clip owns the store
    // (Ads::store()) and hands it to SaveRecord for each save and load.

    static inline bool yes_Clicked{};
    static inline bool no_Clicked{};
    static inline bool screenDismiss{};
    static inline int lastFrame{};
    static inline int TopCount{};
    static inline bool DragClip{};
    static inline double panelFrame{};
    static inline int bgf{};
    static inline bool HitClip{};
    static inline bool menu_clicked{};
    static inline int cframe{};
    static inline bool downPressed{};
    static inline bool monopen{};
    static inline bool monVal{};
    static inline bool Hint_clicked{};

    static inline FlagArray FrmArr{};
    static inline FlagArray ClothTakeArr{};
    static inline FlagArray ClothHitArr{};
    static inline FlagArray SickleTakeArr{};
    static inline FlagArray SickleHitArr{};
    static inline FlagArray BowlTakeArr{};
    static inline FlagArray BowlHitArr{};
    static inline FlagArray LadderTakeArr{};
    static inline FlagArray LadderHitArr{};
    static inline FlagArray CuttingPlierTakeArr{};
    static inline FlagArray CuttingPlierHitArr{};
    static inline FlagArray KeyTakeArr{};
    static inline FlagArray KeyHitArr{};
    static inline FlagArray HammerTakeArr{};
    static inline FlagArray HammerHitArr{};
    static inline FlagArray HacksawPieceTakeArr{};
    static inline FlagArray HacksawPieceHitArr{};
    static inline FlagArray PieceTakeArr{};
    static inline FlagArray PieceHitArr{};
    static inline FlagArray RopeTakeArr{};
    static inline FlagArray RopeHitArr{};
    static inline FlagArray RodTakeArr{};
    static inline FlagArray RodHitArr{};
    static inline FlagArray PetrolcanTakeArr{};
    static inline FlagArray PetrolcanHitArr{};
    static inline FlagArray CrowbarTakeArr{};
    static inline FlagArray CrowbarHitArr{};
    static inline FlagArray BucketTakeArr{};
    static inline FlagArray BucketHitArr{};
    static inline FlagArray ScrewdriverTakeArr{};
    static inline FlagArray ScrewdriverHitArr{};
    static inline FlagArray IconTakeArr{};
    static inline FlagArray IconHitArr{};
    static inline FlagArray StickTakeArr{};
    static inline FlagArray StickHitArr{};
    static inline FlagArray MagnetTakeArr{};
    static inline FlagArray MagnetHitArr{};
    static inline FlagArray LadderRopeTakeArr{};
    static inline FlagArray LadderRopeHitArr{};
    static inline FlagArray TrowelTakeArr{};
    static inline FlagArray TrowelHitArr{};
    static inline FlagArray HookTakeArr{};
    static inline FlagArray StoneHitArr{};
    static inline FlagArray GlassHitArr{};
    static inline FlagArray WoodArr{};
    static inline FlagArray OpenArr{};

    static inline int bowlstoneNum{};
    static inline int leafNum{};
    static inline int scraper1Num{};
    static inline int stone1Num{};
    static inline int glass1Num{};
    static inline int bag1Num{};
    static inline int scroll1Num{};
    static inline int steelrodNum{};
    static inline int tube1Num{};
    static inline int egg1Num{};
    static inline int round1Num{};
    static inline int pump1Num{};
    static inline int star1Num{};
    static inline int hornNum{};
    static inline int bricksNum{};
    static inline int brush1Num{};
    static inline int spannerNum{};
    static inline int yellowrodNum{};
    static inline int handle1Num{};

    static inline int PieceCount{};
    static inline int PieceHitCount{};
    static inline int StickCount{};
    static inline int StickHitCount{};
    static inline int LadderRopeCount{};
    static inline int LadderRopeTakeCount{};
    static inline int LadderRopeHitCount{};

    static inline bool SymbolClue1{};
    static inline bool SymbolClue2{};
    static inline bool SymbolClue3{};
    static inline bool SymbolDone{};
    static inline bool WallClue{};
    static inline bool WallDone{};
    static inline bool BrickClue{};
    static inline bool BrickDone{};
    static inline bool SwapDone{};

    static inline bool leaf_hitted{};
    static inline bool bowlstone_hitted{};
    static inline bool scraper1_hitted{};
    static inline bool stone1_hitted{};
    static inline bool stone2_hitted{};
    static inline bool stone3_hitted{};
    static inline bool stone4_hitted{};
    static inline bool glass1_hitted{};
    static inline bool glass2_hitted{};
    static inline bool glass3_hitted{};
    static inline bool hacksawpiece1_hitted{};
    static inline bool hacksawpiece2_hitted{};
    static inline bool hacksawpiece3_hitted{};
    static inline bool steelrod_hitted{};
    static inline bool sickle1_hitted{};
    static inline bool sickle2_hitted{};
    static inline bool petrolcan1_hitted{};
    static inline bool petrolcan2_hitted{};
    static inline bool round1_hitted{};
    static inline bool tube1_hitted{};
    static inline bool pump1_hitted{};
    static inline bool egg1_hitted{};
    static inline bool star1_hitted{};
    static inline bool Pieces_hitted{};
    static inline bool hammer1_hitted{};
    static inline bool hammer2_hitted{};
    static inline bool hammer3_hitted{};
    static inline bool horn_hitted{};
    static inline bool bricks_hitted{};
    static inline bool brush1_hitted{};
    static inline bool rope1_hitted{};
    static inline bool rope2_hitted{};
    static inline bool spanner_hitted{};
    static inline bool yellowrod_hitted{};
    static inline bool Icons_hitted{};
    static inline bool handle1_hitted{};
    static inline bool Crowbars_hitted{};
    static inline bool Sticks_hitted{};
    static inline bool Ladderropes_hitted{};
};

// One row of the field table: a MyVar field, its initial value and whether the save record
// carries it.
struct MyVarField {
    struct Boolean {
        bool* field;
        bool initial;
    };
    struct Int {
        int* field;
        int initial;
        int min;  // the values a set accepts
        int max;
    };
    struct Number {
        double* field;
        double initial;
    };
    struct Flags {
        FlagArray* field;
        int length;  // starts as that many "false"
    };

    std::string_view name;
    std::variant<Boolean, Int, Number, Flags> slot;
    bool saved;

    FieldValue get() const;
    // Why `value` cannot go into the field (type, range, length or texts); nothing when it fits.
    std::optional<std::string> fault(const FieldValue& value) const;
    // Assigns `value` if it fits; false and nothing changed otherwise.
    bool set(const FieldValue& value) const;
    void reset() const;
};

// Every field of MyVar, in its order.
std::span<const MyVarField> myVarFields();
// The row of `name`, or nullptr.
const MyVarField* findMyVarField(std::string_view name);

// Registers every field as "MyVar.<name>".
void registerMyVarFields(FieldRegistry& registry);

}  // namespace game
