/*
 * Holds the table that ties each counted item to its fields in MyVar, so that code can treat
 * pieces, sticks and ladder ropes alike. Callers take a row from countedItems or countedItem and
 * apply its member pointers to a state, as heldParts does.
 */
#include "game/state/counted_parts.hpp"

#include <algorithm>

#include "game/item_ids.hpp"

namespace game {

// The rows are static, so references and row pointers handed out stay valid for the rest of the
// program. Only the ladder rope row sets takeCount; for the other two it is null and must be
// tested before use.
const std::array<CountedItem, 3>& countedItems() {
    static constexpr std::array<CountedItem, 3> items = {{
        {.id = item::piece,
         .count = &MyVar::PieceCount,
         .hitCount = &MyVar::PieceHitCount,
         .takeArr = &MyVar::PieceTakeArr,
         .hitArr = &MyVar::PieceHitArr,
         .parts = 3,
         .done = &MyVar::Pieces_hitted,
         .partPrefix = "piece",
         .showCount = "PtextFun",
         .countOut = "PieceCountFun1",
         .countBack = "PieceCountFun2",
         .zoomIn = "PieceStartFun1",
         .takeFn = "PieceTakeFun"},
        {.id = item::stick,
         .count = &MyVar::StickCount,
         .hitCount = &MyVar::StickHitCount,
         .takeArr = &MyVar::StickTakeArr,
         .hitArr = &MyVar::StickHitArr,
         .parts = 2,
         .done = &MyVar::Sticks_hitted,
         .partPrefix = "stick",
         .showCount = "StextFun",
         .countOut = "StickCountFun1",
         .countBack = "StickCountFun2",
         .zoomIn = "StickStartFun1",
         .takeFn = "StickTakeFun"},
        {.id = item::ladderrope,
         .count = &MyVar::LadderRopeCount,
         .hitCount = &MyVar::LadderRopeHitCount,
         .takeArr = &MyVar::LadderRopeTakeArr,
         .hitArr = &MyVar::LadderRopeHitArr,
         .parts = 4,
         .done = &MyVar::Ladderropes_hitted,
         .partPrefix = "ladderrope",
         .takeCount = &MyVar::LadderRopeTakeCount,
         .showCount = "LtextFun",
         .countOut = "LadderRopeCountFun1",
         .countBack = "LadderRopeCountFun2",
         .zoomIn = "LadderRopeStartFun1",
         .takeFn = "LadderRopeTakeFun"},
    }};
    return items;
}

// Callers must expect nullptr, as ids of ordinary items find no row.
const CountedItem* countedItem(int id) {
    const auto& items = countedItems();
    const auto it = std::find_if(items.begin(), items.end(),
                                 [id](const CountedItem& item) { return item.id == id; });
    return it == items.end() ? nullptr : &*it;
}

// Three parts taken and one placed give 2. If more are marked placed than taken, the result is 0
// rather than negative.
int heldParts(const MyVar& state, const CountedItem& item) {
    return std::max(0, (state.*item.takeArr).count() - state.*item.hitCount);
}

}  // namespace game
