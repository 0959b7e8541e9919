// The scene clips with things lying openly, armed each time the scene is entered, and the two
// close-ups whose thing is taken at once.
#include "game/scene/rows/rows.hpp"

namespace game::rows {

using namespace kit;

std::vector<ClipRow> openPickUps() {
    return {
        {"Symbol71_288",
         {{1, {Stop{}, PickUp{"bowl1", 3, "BowlTakeArr[1]"}, PickUp{"egg1", 29, "egg1Num"}}}}},
        {"Symbol115_337",
         {{1,
           {Stop{}, PickUp{"tube1", 28, "tube1Num"}, PickUp{"trowel2", 63, "TrowelTakeArr[2]"}}}}},
        {"Symbol122_400",
         {{1,
           {Stop{}, PickUp{"ladder1", 4, "LadderTakeArr[1]"},
            PickUp{"bowlstone", 5, "bowlstoneNum"}}}}},
        {"Symbol27_454", {{1, {Stop{}, PickUp{"yellowrod", 51, "yellowrodNum"}}}}},
        {"Symbol125_524",
         {{1,
           {Stop{}, PickUp{"cloth1", 1, "ClothTakeArr[1]"},
            PickUp{"sickle1", 2, "SickleTakeArr[1]"}, PickUp{"stick1", 46, "StickTakeArr[1]"},
            PickUp{"stick2", 46, "StickTakeArr[2]"}}}}},
        {"Symbol6_51", {{1, {Stop{}, PickUp{"trowel1", 62, "TrowelTakeArr[1]", {"FrmArr[6]"}}}}}},
        {"Symbol115_398", {{1, {Stop{}, PickUp{"leaf", 6, "leafNum", {"FrmArr[23]"}}}}}},
    };
}

}  // namespace game::rows
