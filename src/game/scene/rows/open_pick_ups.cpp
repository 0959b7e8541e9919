// The scene clips with things lying openly, armed each time the scene is entered, and the two
// close-ups whose thing is taken at once.
#include "game/scene/rows/rows.hpp"

namespace game::rows {

using namespace kit;

// Builds one row per clip by value, and each row lists steps for frame 1 alone: Stop first, then a
// PickUp for each thing lying there. No used item starts anything here and no input lock is
// involved, unlike the rows made with oneStepClip.
std::vector<ClipRow> openPickUps() {
    // A thing is told apart by its taken flag, not by its item number: stick1 and stick2 both give
    // item 46, but use StickTakeArr[1] and StickTakeArr[2], so a shared flag would mark both as
    // taken. Only the last two rows, the close-ups, also set a FrmArr flag.
    return {
        {"Symbol71_288",
         {{1,
           {Stop{}, PickUp{.instance = "bowl1", .item = 3, .taken = "BowlTakeArr[1]"},
            PickUp{.instance = "egg1", .item = 29, .taken = "egg1Num"}}}}},
        {"Symbol115_337",
         {{1,
           {Stop{}, PickUp{.instance = "tube1", .item = 28, .taken = "tube1Num"},
            PickUp{.instance = "trowel2", .item = 63, .taken = "TrowelTakeArr[2]"}}}}},
        {"Symbol122_400",
         {{1,
           {Stop{}, PickUp{.instance = "ladder1", .item = 4, .taken = "LadderTakeArr[1]"},
            PickUp{.instance = "bowlstone", .item = 5, .taken = "bowlstoneNum"}}}}},
        {"Symbol27_454",
         {{1, {Stop{}, PickUp{.instance = "yellowrod", .item = 51, .taken = "yellowrodNum"}}}}},
        {"Symbol125_524",
         {{1,
           {Stop{}, PickUp{.instance = "cloth1", .item = 1, .taken = "ClothTakeArr[1]"},
            PickUp{.instance = "sickle1", .item = 2, .taken = "SickleTakeArr[1]"},
            PickUp{.instance = "stick1", .item = 46, .taken = "StickTakeArr[1]"},
            PickUp{.instance = "stick2", .item = 46, .taken = "StickTakeArr[2]"}}}}},
        {"Symbol6_51",
         {{1,
           {Stop{}, PickUp{.instance = "trowel1",
                           .item = 62,
                           .taken = "TrowelTakeArr[1]",
                           .alsoSet = {"FrmArr[6]"}}}}}},
        {"Symbol115_398",
         {{1,
           {Stop{},
            PickUp{
                .instance = "leaf", .item = 6, .taken = "leafNum", .alsoSet = {"FrmArr[23]"}}}}}},
    };
}

}  // namespace game::rows
