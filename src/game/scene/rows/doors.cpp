// The close-up contents built from door steps: cabinets, drawers, lids and flaps opened by a
// tap, some only after an item was used on them, with what lies behind them.
#include "game/scene/rows/rows.hpp"

namespace game::rows {

using namespace kit;

namespace {

// The view is done when the second of its two things is taken, whichever it is.
const SetOnTake kScraperAndStoneTaken{"FrmArr[19]", "scraper1Num & stone1Num"};

}  // namespace

std::vector<ClipRow> doors() {
    return {
        // mv1: outer door, the lock for key 33, inner door, the siphon filling the can.
        {"Symbol13_70",
         {{1, {Stop{}, Door{.k = 14, .opened = "a2"}}},
          {2, {Stop{}, GoIf{.when = "KeyHitArr[3]", .label = "a4"}}},
          {3, {Lock{}}},
          {13, {Unlock{}}},
          {14, {Stop{}, Door{.k = 15, .opened = "a5"}}},
          {15,
           {Stop{}, GoIf{.when = "PetrolcanHitArr[3] & tube1_hitted", .label = "a7"},
            ShowIf{.child = "petrolcan1", .when = "PetrolcanHitArr[3]"},
            ShowIf{.child = "tube1", .when = "tube1_hitted"}}},
          {16, {Lock{}}},
          {51, {Unlock{}}},
          {52,
           {Stop{}, PickUp{.instance = "petrolcan3",
                           .item = 34,
                           .taken = "PetrolcanTakeArr[3]",
                           .alsoSet = {"FrmArr[1]"},
                           .takenLabel = "a8"}}},
          {53, {Stop{}}}}},
        // mv19: three doors one behind the other; the stone lies apart from them.
        {"Symbol42_365",
         {{1, {Stop{}, Door{.k = 3, .opened = "a3", .playFrom = "a2"}}},
          {2, {Lock{}}},
          {26, {Unlock{}}},
          {27, {Stop{}, Door{.k = 4, .opened = "a5", .playFrom = "a4"}}},
          {28, {Lock{}}},
          {52, {Unlock{}}},
          {53, {Stop{}, Door{.k = 5, .opened = "a7", .playFrom = "a6"}}},
          {54, {Lock{}}},
          {76, {Unlock{}}},
          {77,
           {Stop{}, PickUp{.instance = "scraper1",
                           .item = 11,
                           .taken = "scraper1Num",
                           .alsoSet = {kScraperAndStoneTaken}}}}}},
        {"Tween19_368",
         {{1,
           {Stop{}, PickUp{.instance = "stone1",
                           .item = 12,
                           .taken = "stone1Num",
                           .alsoSet = {kScraperAndStoneTaken}}}}}},
        // mv43: an outer and an inner door before the piece.
        {"Symbol88_560",
         {{1, {Stop{}, Door{.k = 6, .opened = "a3", .playFrom = "a2"}}},
          {2, {Lock{}}},
          {17, {Unlock{}}},
          {18, {Stop{}, Door{.k = 7, .opened = "a5", .playFrom = "a4"}}},
          {19, {Lock{}}},
          {32, {Unlock{}}},
          {33,
           {Stop{}, PickUp{.instance = "piece1",
                           .item = 17,
                           .taken = "PieceTakeArr[1]",
                           .alsoSet = {"FrmArr[43]"},
                           .by = TakenBy::Press}}}}},
        // mv3: the glass (15) breaks the seal; the tool comes back, then the hatch opens.
        {"Symbol4_46",
         {{1, {Stop{}, GoIf{.when = "GlassHitArr[1]", .label = "a3"}}},
          {2, {Lock{}}},
          {15,
           {Stop{},
            Returns{.step = "GlassHitArr[1]", .once = "glass1_hitted", .handBack = "GlassFun"},
            Door{.k = 10, .opened = "a5", .playFrom = "a4"}}},
          {16, {Lock{}}},
          {34, {Unlock{}}},
          {35,
           {Stop{}, PickUp{.instance = "piece2",
                           .item = 17,
                           .taken = "PieceTakeArr[2]",
                           .alsoSet = {"FrmArr[3]"},
                           .by = TakenBy::Press}}}}},
        // mv20: the sickle (24) clears the lid; behind it the bucket (31) comes by itself (the
        // picture in the crate goes either way), and its fly-in unlocks input.
        {"Symbol36_348",
         {{1, {Stop{}, GoIf{.when = "SickleHitArr[2]", .label = "a3"}}},
          {2, {Lock{}}},
          {48,
           {Stop{},
            Returns{.step = "SickleHitArr[2]", .once = "sickle2_hitted", .handBack = "SickleFun"},
            Door{.k = 13, .opened = "a5", .playFrom = "a4"}}},
          {49, {Lock{}}},
          {60,
           {Stop{}, HideIf{.child = "bucket1", .when = {}},
            Give{.when = "!BucketTakeArr[1]", .sets = {"FrmArr[20]"}, .item = 31}}}}},
        // mv34: the handle (55) is fitted before the door opens.
        {"Symbol62_412",
         {{1, {Stop{}, GoIf{.when = "handle1_hitted", .label = "a3"}}},
          {2, {Lock{}}},
          {11, {Unlock{}}},
          {12, {Stop{}, Door{.k = 20, .opened = "a4"}}},
          {13,
           {Stop{}, PickUp{.instance = "screwdriver2",
                           .item = 56,
                           .taken = "ScrewdriverTakeArr[2]",
                           .alsoSet = {"FrmArr[34]"}}}}}},
        // mv44: a door with the key behind it.
        {"Symbol95_546",
         {{1, {Stop{}, Door{.k = 2, .opened = "a3", .playFrom = "a2"}}},
          {2, {Lock{}}},
          {19, {Unlock{}}},
          {20,
           {Stop{}, PickUp{.instance = "key1",
                           .item = 10,
                           .taken = "KeyTakeArr[1]",
                           .alsoSet = {"FrmArr[44]"}}}}}},
        // mv33: a locker with the crowbar.
        {"Symbol64_417",
         {{1, {Stop{}, Door{.k = 12, .opened = "a2"}}},
          {2,
           {Stop{}, PickUp{.instance = "crowbar1",
                           .item = 27,
                           .taken = "CrowbarTakeArr[1]",
                           .alsoSet = {"FrmArr[33]"}}}}}},
        // mv8: a plain door that closes again on every visit until the handle is taken; the
        // magnet (54) then draws the handle out.
        {"Symbol22_298",
         {{1,
           {Stop{}, GoIf{.when = "handle1Num", .label = "a4"},
            TapTo{.instance = "door1", .label = "a2"}}},
          {2, {Stop{}, GoIf{.when = "MagnetHitArr[1]", .label = "a4"}}},
          {3, {Lock{}}},
          {23, {Unlock{}}},
          {24,
           {Stop{}, PickUp{.instance = "handle1",
                           .item = 55,
                           .taken = "handle1Num",
                           .alsoSet = {"FrmArr[8]"},
                           .takenLabel = "a5"}}},
          {25, {Stop{}}}}},
    };
}

}  // namespace game::rows
