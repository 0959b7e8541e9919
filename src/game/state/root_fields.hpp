// The root clip's named fields of play: the clock, the score, the inventory list and the
// fields only the save record carries. The root clip holds them (Ads derives from RootFields);
// their initial values, limits and whether the record carries them are in one table,
// rootFieldTable() in root_fields.cpp, which reset, the field registry ("Ads.NAME") and the save
// record all read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/field_registry.hpp"
#include "game/state/field_row.hpp"

namespace game {

// Items 1..66 can be taken.
inline constexpr int kItemCount = 66;
// The interstitial countdown runs from this many seconds.
inline constexpr double kCountdownSeconds = 420;
// How far the game clock and the score count: ten years of play, beyond any real game. Both stop
// there, so neither ever overflows, and a save record beyond them is damaged.
inline constexpr int kPointsPerSecond = 7;
inline constexpr int kMaxPlaySeconds = 10 * 366 * 24 * 60 * 60;
// Seven points a second for ten years no longer fit in 32 bits.
inline constexpr std::int64_t kMaxScore = std::int64_t{kPointsPerSecond} * kMaxPlaySeconds;

// The drag session's fields: the item pressed last, where, and the guards around a drop.
struct DragFields {
    bool DragClip;   // the examine panel shows the item pressed
    bool coomonboo;  // an item is lifted: a further press is ignored
    bool abcdefgh;   // the drop guard: releases are ignored for a moment after a drop
    int ans;         // the id of the item pressed last
    double valx;     // pointer at the last press on an item; a failed drop returns there
    double valy;
};

// The inventory's fields: the ids held, the newest first, and how many items there are.
struct InventoryFields {
    std::vector<int> array;
    int total;
};

// The game clock and score, with their pause, and the interstitial countdown, which runs no
// more once the game is over.
struct ClockFields {
    bool gametimeStart;  // the game is in play: the clock may run
    bool gameStatus;     // the game is over
    bool gametimePause;
    bool timedeactive;
    bool timerbool;
    double timeCnt;  // seconds left of the interstitial countdown
    int timerunss;   // seconds played
    std::string min;
    std::string sec;
    std::int64_t score;
};

// The sound effects' switch.
struct SoundFields {
    bool ef_mut;  // the sound effects are off
};

// Every named field of the root clip. The parts of the root clip each see their own struct of
// them; the rest belong to the root clip itself.
struct RootFields : DragFields, InventoryFields, ClockFields, SoundFields {
    // Every field at its initial value.
    RootFields();

    bool once;
    bool hasWifi;
    bool hasMobile;
    bool adStatus;
    // Fields only the save record carries.
    std::vector<std::string> clueArr;
    FieldValue backArray;
    int ksk;
    int objectTaken;
    std::string pFrame;
    int gesec;
    FieldValue puzzlearry;
    FieldValue arr;
    FieldValue dummyarry;
    int sub;
    int mm;
};

using RootField = FieldRow<RootFields>;

// Every field of RootFields, in its order.
std::span<const RootField> rootFieldTable();
// The row of `name`, or nullptr.
const RootField* findRootField(std::string_view name);
// `name` back to its initial value; throws std::logic_error for a name the table lacks.
void resetRootField(RootFields& fields, std::string_view name);

// Registers every field of `fields` as "Ads.<name>".
void registerRootFields(FieldRegistry& registry, RootFields& fields);

}  // namespace game
