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
         {{1, {Stop{}, Door{14, "a2"}}},
          {2, {Stop{}, GoIf{"KeyHitArr[3]", "a4"}}},
          {3, {Lock{}}},
          {13, {Unlock{}}},
          {14, {Stop{}, Door{15, "a5"}}},
          {15,
           {Stop{}, GoIf{"PetrolcanHitArr[3] & tube1_hitted", "a7"},
            ShowIf{"petrolcan1", "PetrolcanHitArr[3]"}, ShowIf{"tube1", "tube1_hitted"}}},
          {16, {Lock{}}},
          {51, {Unlock{}}},
          {52, {Stop{}, PickUp{"petrolcan3", 34, "PetrolcanTakeArr[3]", {"FrmArr[1]"}, {}, "a8"}}},
          {53, {Stop{}}}}},
        // mv19: three doors one behind the other; the stone lies apart from them.
        {"Symbol42_365",
         {{1, {Stop{}, Door{3, "a3", "a2"}}},
          {2, {Lock{}}},
          {26, {Unlock{}}},
          {27, {Stop{}, Door{4, "a5", "a4"}}},
          {28, {Lock{}}},
          {52, {Unlock{}}},
          {53, {Stop{}, Door{5, "a7", "a6"}}},
          {54, {Lock{}}},
          {76, {Unlock{}}},
          {77, {Stop{}, PickUp{"scraper1", 11, "scraper1Num", {kScraperAndStoneTaken}}}}}},
        {"Tween19_368",
         {{1, {Stop{}, PickUp{"stone1", 12, "stone1Num", {kScraperAndStoneTaken}}}}}},
        // mv43: an outer and an inner door before the piece.
        {"Symbol88_560",
         {{1, {Stop{}, Door{6, "a3", "a2"}}},
          {2, {Lock{}}},
          {17, {Unlock{}}},
          {18, {Stop{}, Door{7, "a5", "a4"}}},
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
         {{1, {Stop{}, GoIf{"GlassHitArr[1]", "a3"}}},
          {2, {Lock{}}},
          {15,
           {Stop{},
            Returns{.step = "GlassHitArr[1]", .once = "glass1_hitted", .handBack = "GlassFun"},
            Door{10, "a5", "a4"}}},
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
         {{1, {Stop{}, GoIf{"SickleHitArr[2]", "a3"}}},
          {2, {Lock{}}},
          {48,
           {Stop{},
            Returns{.step = "SickleHitArr[2]", .once = "sickle2_hitted", .handBack = "SickleFun"},
            Door{13, "a5", "a4"}}},
          {49, {Lock{}}},
          {60, {Stop{}, HideIf{"bucket1", {}}, Give{"!BucketTakeArr[1]", {"FrmArr[20]"}, 31}}}}},
        // mv34: the handle (55) is fitted before the door opens.
        {"Symbol62_412",
         {{1, {Stop{}, GoIf{"handle1_hitted", "a3"}}},
          {2, {Lock{}}},
          {11, {Unlock{}}},
          {12, {Stop{}, Door{20, "a4"}}},
          {13, {Stop{}, PickUp{"screwdriver2", 56, "ScrewdriverTakeArr[2]", {"FrmArr[34]"}}}}}},
        // mv44: a door with the key behind it.
        {"Symbol95_546",
         {{1, {Stop{}, Door{2, "a3", "a2"}}},
          {2, {Lock{}}},
          {19, {Unlock{}}},
          {20, {Stop{}, PickUp{"key1", 10, "KeyTakeArr[1]", {"FrmArr[44]"}}}}}},
        // mv33: a locker with the crowbar.
        {"Symbol64_417",
         {{1, {Stop{}, Door{12, "a2"}}},
          {2, {Stop{}, PickUp{"crowbar1", 27, "CrowbarTakeArr[1]", {"FrmArr[33]"}}}}}},
        // mv8: a plain door that closes again on every visit until the handle is taken; the
        // magnet (54) then draws the handle out.
        {"Symbol22_298",
         {{1, {Stop{}, GoIf{"handle1Num", "a4"}, TapTo{"door1", "a2"}}},
          {2, {Stop{}, GoIf{"MagnetHitArr[1]", "a4"}}},
          {3, {Lock{}}},
          {23, {Unlock{}}},
          {24, {Stop{}, PickUp{"handle1", 55, "handle1Num", {"FrmArr[8]"}, {}, "a5"}}},
          {25, {Stop{}}}}},
    };
}

}  // namespace game::rows
