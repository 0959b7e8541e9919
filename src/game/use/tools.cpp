/*
 * Answers which items come back after a use, how many of their uses are done, and whether they
 * enter the bar by the short path. Nothing is counted separately: progress is read from the use
 * flags in MyVar each time, so it follows a loaded game without extra work. The rows sit in one
 * constant table that toolOf and ToolRef point into. The bucket has no row and follows a single
 * hand-over flag instead.
 */
#include "game/use/tools.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/item_ids.hpp"

namespace game {
namespace {

// The bucket is handed over once, by the door that hid it.
constexpr int kBucket = item::bucket1;
const FlagRef& bucketHandedOver() {
    static const FlagRef flag("BucketTakeArr[1]");
    return flag;
}

}  // namespace

// The length of `uses` decides when handBackTool retires the tool, so a flag listed here that no
// use sets would keep it coming back. HammerHitArr[4] is left out of the hammer3 row because rule
// R41 sets it for hammer1.
const std::vector<Tool>& tools() {
    static const std::vector<Tool> all = {
        {.handBack = "StoneFun",
         .retiredBy = "StoneTakeFun",
         .item = item::stone1,
         .taken = "stone1Num",
         .uses = {"StoneHitArr[1]", "StoneHitArr[2]", "StoneHitArr[3]", "StoneHitArr[4]"}},
        {.handBack = "GlassFun",
         .retiredBy = "GlassTakeFun",
         .item = item::glass1,
         .taken = "glass1Num",
         .uses = {"GlassHitArr[1]", "GlassHitArr[2]", "GlassHitArr[3]"}},
        {.handBack = "HacksawPieceFun",
         .retiredBy = "HacksawPieceTakeFun",
         .item = item::hacksawpiece1,
         .taken = "HacksawPieceTakeArr[1]",
         .uses = {"HacksawPieceHitArr[1]", "HacksawPieceHitArr[2]", "HacksawPieceHitArr[3]"}},
        {.handBack = "SickleFun",
         .retiredBy = "SickleTakeFun",
         .item = item::sickle2,
         .taken = "SickleTakeArr[2]",
         .uses = {"SickleHitArr[1]", "SickleHitArr[2]"}},
        {.handBack = "PetrolcanFun",
         .retiredBy = "PetrolcanTakeFun",
         .item = item::petrolcan3,
         .taken = "PetrolcanTakeArr[3]",
         .uses = {"PetrolcanHitArr[1]", "PetrolcanHitArr[2]"}},
        {.handBack = "HammerFun",
         .retiredBy = "HammerTakeFun",
         .item = item::hammer3,
         .taken = "HammerTakeArr[3]",
         .uses = {"HammerHitArr[1]", "HammerHitArr[2]", "HammerHitArr[3]"}},
        // The rope counts its uses on the hook on mv4 and on the magnet; putting it into the
        // hook is not one of them.
        {.handBack = "RopeFun",
         .retiredBy = "RopeTakeFun",
         .item = item::rope1,
         .taken = "RopeTakeArr[1]",
         .uses = {"RopeHitArr[1]", "RopeHitArr[2]"}},
    };
    return all;
}

const Tool* toolOf(int item) {
    const auto& all = tools();
    const auto it =
        std::find_if(all.begin(), all.end(), [item](const Tool& t) { return t.item == item; });
    return it == all.end() ? nullptr : &*it;
}

ToolRef::ToolRef(std::string_view handBack) {
    const auto& all = tools();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [handBack](const Tool& t) { return t.handBack == handBack; });
    if (it == all.end())
        throw std::invalid_argument("no tool handed back by " + std::string(handBack));
    // The pointer stays valid because the table is a constant static that is never resized.
    tool_ = &*it;
}

// Counts set flags in whatever order they were set: HammerHitArr[1] and [3] give 2 of 3, so the
// hammer is handed back; the third gives 3 and retires it.
int usesDone(const MyVar& state, const Tool& tool) {
    return static_cast<int>(
        std::count_if(tool.uses.begin(), tool.uses.end(),
                      [&state](const FlagRef& use) { return use.isSet(state); }));
}

// The bucket is tested first, as toolOf would find no row for it. It answers true until
// markShortFlyIn sets its flag, then false. A tool just taken has 0 uses done and answers false.
bool fliesInShort(const MyVar& state, int item) {
    if (item == kBucket) return !bucketHandedOver().isSet(state);
    const Tool* tool = toolOf(item);
    return tool && tool->taken.isSet(state) && usesDone(state, *tool) > 0;
}

// Other items need no mark, since their answer follows from their use flags.
void markShortFlyIn(MyVar& state, int item) {
    if (item == kBucket) bucketHandedOver().set(state);
}

}  // namespace game
