// The use rules, R1..R63 in their test order: what a dropped item does where.
#include "game/item_ids.hpp"
#include "game/use/use_rules.hpp"

namespace game {

// Row order matters, because a drop applies the first rule that holds and tries no other. One view
// can take several items in turn, told apart by the label its content waits at: on view 38 the
// bricks (R43) belong to label a1 and the brush (R44) to a3. Two rows may also share a view and
// label when they differ in item, as R56 and R57 do on view 45 at a6, so the two crowbar parts can
// go in either order.
std::span<const UseRule> useRules() {
    using V = InView;
    using P = InPanel;
    // A self-animating view: its close-up ends with the step.
    constexpr bool kClosesView = true;
    // Each row that sets flags also requires one of them to be still clear, so a step once done
    // does not hold again. R37, R59 and R60 set nothing here, because placeCountedPart records
    // each part and the finished set. R60 also needs StickHitArr[1], so a stick goes in before a
    // rope. The flags of a tool's rows must match its uses in tools(): R17 to R19 set the three
    // hacksaw flags, and since R19 requires the first two, it brings the count to 3 of 3. The
    // closing rows also set FrmArr at their own view's number, such as 13 in R6.
    static const std::vector<UseRule> rules = {
        // clang-format off
        // R  item                 place               label still to do               sets                       then
        {1,  item::leaf,          P{14},              "a1", "!leaf_hitted",           {"leaf_hitted"},           Play{"a2"}},
        {2,  item::bowlstone,     P{14},              "a3", "!bowlstone_hitted",      {"bowlstone_hitted"},      Play{"a4"}},
        {3,  item::bowl2,         V{"f2", 21},        "a1", "!BowlHitArr[1]",         {"BowlHitArr[1]"},         Play{"a2"}},
        {4,  item::cloth1,        V{"f2", 17},        "a1", "!ClothHitArr[1]",        {"ClothHitArr[1]"},        Play{"a2"}},
        {5,  item::scraper1,      V{"f3", 26},        "a1", "!scraper1_hitted",       {"scraper1_hitted"},       Play{"a2"}},
        {6,  item::stone1,        V{"f1", 13, true},  "",   "!StoneHitArr[1]",        {"StoneHitArr[1]", "FrmArr[13]"}, Play{"a3"}, kClosesView},
        {7,  item::stone1,        V{"f4", 35, true},  "",   "!StoneHitArr[2]",        {"StoneHitArr[2]", "FrmArr[35]"}, Play{"a3"}, kClosesView},
        {8,  item::stone1,        V{"f4", 32},        "a1", "!StoneHitArr[3]",        {"StoneHitArr[3]"},        Play{"a2"}},
        {9,  item::stone1,        V{"f1", 15},        "a1", "!StoneHitArr[4]",        {"StoneHitArr[4]"},        Play{"a2"}},
        {10, item::key1,          V{"f3", 22},        "a1", "!KeyHitArr[1]",          {"KeyHitArr[1]"},          Play{"a2"}},
        {11, item::key3,          P{15},              "a1", "!KeyHitArr[2]",          {"KeyHitArr[2]"},          Play{"a2"}},
        {12, item::key4,          V{"main", 1},       "a2", "!KeyHitArr[3]",          {"KeyHitArr[3]"},          Play{"a3"}},
        {13, item::key5,          V{"main", 5, true}, "a3", "!KeyHitArr[4]",          {"KeyHitArr[4]"},          Play{"a4"}},
        {14, item::glass1,        V{"main", 3},       "a1", "!GlassHitArr[1]",        {"GlassHitArr[1]"},        Play{"a2"}},
        {15, item::glass1,        V{"f1", 11, true},  "",   "!GlassHitArr[2]",        {"GlassHitArr[2]", "FrmArr[11]"}, Play{"a3"}, kClosesView},
        {16, item::glass1,        V{"f4", 31},        "a1", "!GlassHitArr[3]",        {"GlassHitArr[3]"},        Play{"a2"}},
        {17, item::hacksawpiece1, V{"f3", 24},        "a1", "!HacksawPieceHitArr[1]", {"HacksawPieceHitArr[1]"}, Play{"a2"}},
        {18, item::hacksawpiece1, V{"f3", 25, true},  "",   "!HacksawPieceHitArr[2]", {"HacksawPieceHitArr[2]", "FrmArr[25]"}, Play{"a3"}, kClosesView},
        {19, item::hacksawpiece1, P{2},               "a1", "HacksawPieceHitArr[1] & HacksawPieceHitArr[2] & !HacksawPieceHitArr[3]", {"HacksawPieceHitArr[3]"}, Play{"a2"}},
        {20, item::steelrod,      V{"f1", 7},         "a1", "!steelrod_hitted",       {"steelrod_hitted"},       Play{"a2"}},
        {21, item::sickle2,       V{"f2", 18},        "a1", "!SickleHitArr[1]",       {"SickleHitArr[1]"},       Play{"a2"}},
        {22, item::sickle2,       V{"f2", 20},        "a1", "!SickleHitArr[2]",       {"SickleHitArr[2]"},       Play{"a2"}},
        {23, item::round1,        V{"f4", 30},        "a1", "!round1_hitted",         {"round1_hitted"},         Play{"a2"}},
        {24, item::petrolcan3,    V{"f6", 45},        "a1", "!PetrolcanHitArr[1]",    {"PetrolcanHitArr[1]"},    Play{"a2"}},
        {25, item::petrolcan3,    V{"f5", 39},        "a1", "!PetrolcanHitArr[2]",    {"PetrolcanHitArr[2]"},    Play{"a2"}},
        {26, item::petrolcan2,    V{"main", 1},       "a5", "!PetrolcanHitArr[3]",    {"PetrolcanHitArr[3]"},    ShowPart{"petrolcan1", "TubeFun"}},
        {27, item::tube1,         V{"main", 1},       "a5", "!tube1_hitted",          {"tube1_hitted"},          ShowPart{"tube1", "TubeFun"}},
        {28, item::rod1,          V{"f6", 45},        "a3", "!RodHitArr[1]",          {"RodHitArr[1]"},          Play{"a4"}},
        {29, item::rod2,          P{6},               "a1", "!RodHitArr[2]",          {"RodHitArr[2]"},          Play{"a2"}},
        {30, item::bucket2,       V{"f1", 14},        "a1", "!BucketHitArr[1]",       {"BucketHitArr[1]"},       ShowPart{"bucket1", "PumpFun"}},
        {31, item::bucket3,       V{"f5", 36},        "a3", "!BucketHitArr[2]",       {"BucketHitArr[2]"},       Play{"a4"}},
        {32, item::pump1,         V{"f1", 14},        "a1", "!pump1_hitted",          {"pump1_hitted"},          ShowPart{"pump1", "PumpFun"}},
        {33, item::egg1,          V{"f5", 36},        "a1", "!egg1_hitted",           {"egg1_hitted"},           Play{"a2"}},
        {34, item::star1,         V{"f4", 28},        "a1", "!star1_hitted",          {"star1_hitted"},          Play{"a2"}},
        {35, item::cuttingplier1, P{16},              "a1", "!CuttingPlierHitArr[1]", {"CuttingPlierHitArr[1]"}, Play{"a2"}},
        {36, item::cuttingplier3, V{"f5", 42},        "a1", "!CuttingPlierHitArr[2]", {"CuttingPlierHitArr[2]"}, Play{"a2"}},
        {37, item::piece,         V{"f2", 16},        "a1", "!Pieces_hitted",         {},                        PlacePart{item::piece}},
        {38, item::hammer3,       V{"f5", 39},        "a3", "!HammerHitArr[1]",       {"HammerHitArr[1]"},       Play{"a4"}},
        {39, item::hammer3,       V{"f1", 9},         "a1", "!HammerHitArr[2]",       {"HammerHitArr[2]"},       Play{"a2"}},
        {40, item::hammer3,       V{"f5", 40},        "a1", "!HammerHitArr[3]",       {"HammerHitArr[3]"},       Play{"a2"}},
        {41, item::hammer1,       P{4},               "a1", "!HammerHitArr[4]",       {"HammerHitArr[4]"},       Play{"a2"}},
        {42, item::horn,          V{"main", 2},       "a1", "!horn_hitted",           {"horn_hitted"},           Play{"a2"}},
        {43, item::bricks,        V{"f5", 38},        "a1", "!bricks_hitted",         {"bricks_hitted"},         Play{"a2"}},
        {44, item::brush1,        V{"f5", 38},        "a3", "!brush1_hitted",         {"brush1_hitted"},         Play{"a4"}},
        {45, item::hook2,         V{"main", 4},       "a1", "!RopeHitArr[1]",         {"RopeHitArr[1]"},         Play{"a2"}},
        {46, item::rope1,         P{7},               "a1", "!RopeHitArr[2]",         {"RopeHitArr[2]"},         Play{"a2"}},
        {47, item::rope1,         P{8},               "a1", "!RopeHitArr[3]",         {"RopeHitArr[3]"},         Play{"a2"}},
        {48, item::spanner,       V{"f4", 29},        "a1", "!spanner_hitted",        {"spanner_hitted"},        Play{"a2"}},
        {49, item::yellowrod,     V{"f4", 29},        "a3", "!yellowrod_hitted",      {"yellowrod_hitted"},      Play{"a4"}},
        {50, item::magnet2,       V{"f1", 8},         "a2", "!MagnetHitArr[1]",       {"MagnetHitArr[1]"},       Play{"a3"}},
        {51, item::icon1,         V{"f5", 37},        "a2", "!IconHitArr[1]",         {"IconHitArr[1]"},         ShowPart{"icon1", "IconFun"}},
        {52, item::icon2,         V{"f5", 37},        "a2", "!IconHitArr[2]",         {"IconHitArr[2]"},         ShowPart{"icon2", "IconFun"}},
        {53, item::handle1,       V{"f4", 34},        "a1", "!handle1_hitted",        {"handle1_hitted"},        Play{"a2"}},
        {54, item::screwdriver1,  P{5},               "a1", "!ScrewdriverHitArr[1]",  {"ScrewdriverHitArr[1]"},  Play{"a2"}},
        {55, item::screwdriver3,  V{"f5", 41},        "a1", "!ScrewdriverHitArr[2]",  {"ScrewdriverHitArr[2]"},  Play{"a2"}},
        {56, item::crowbar1,      V{"f6", 45},        "a6", "!CrowbarHitArr[1]",      {"CrowbarHitArr[1]"},      ShowPart{"crowbar1", "CrowbarFun"}},
        {57, item::crowbar2,      V{"f6", 45},        "a6", "!CrowbarHitArr[2]",      {"CrowbarHitArr[2]"},      ShowPart{"crowbar2", "CrowbarFun"}},
        {58, item::crowbar3,      V{"f3", 27},        "a1", "!CrowbarHitArr[3]",      {"CrowbarHitArr[3]"},      Play{"a2"}},
        {59, item::stick,         P{9},               "a1", "!Sticks_hitted",         {},                        PlacePart{item::stick}},
        {60, item::ladderrope,    P{9},               "a1", "StickHitArr[1] & !Ladderropes_hitted", {},                        PlacePart{item::ladderrope}},
        {61, item::ladder2,       AtLadder{},         "a1", "!LadderHitArr[1]",       {"LadderHitArr[1]"},       Play{"a2"}},
        {62, item::trowel2,       P{12},              "a1", "!TrowelHitArr[1]",       {"TrowelHitArr[1]"},       Play{"a2"}},
        {63, item::trowel3,       V{"f1", 12},        "a1", "!TrowelHitArr[2]",       {"TrowelHitArr[2]"},       Play{"a2"}},
        // clang-format on
    };
    // The span refers to the static vector, which is built on the first call and lives until the
    // program ends, so callers may keep it. resolveUseTables walks every row and throws, naming
    // the rule number, if a ShowPart names no pair check. A ShowPart row must also agree with its
    // check in view, label and flag: R30 and R32 use view 14 at a1 and set BucketHitArr[1] and
    // pump1_hitted, just what PumpFun tests. With another view or label the check would return
    // before moving the content on, and with another flag it would not see both parts in.
    return rules;
}

}  // namespace game
