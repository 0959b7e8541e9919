// The tools that come back after a use: each row holds the item, the flag that says it was
// taken, its uses, and the name of the root clip's operation that hands it back. After a use the
// tool flies back into the bar by the short path, or leaves it once every use is done.
#pragma once

#include <string_view>
#include <vector>

#include "game/state/flag_ref.hpp"
#include "game/state/my_var.hpp"

namespace game {

class Ads;

struct Tool {
    std::string_view handBack;  // StoneFun, GlassFun, ...
    int item;
    FlagRef taken;
    std::vector<FlagRef> uses;
};

// Every tool; built (and its flags resolved) on first use.
const std::vector<Tool>& tools();
// The row of `item`, or nullptr when it is no tool.
const Tool* toolOf(int item);

// How many of the tool's uses are done.
int usesDone(const MyVar& state, const Tool& tool);

// The item comes into the bar by the short path: a tool taken and used at least once, or the
// bucket at its hand-over by the door that hid it (which the hand-over marks as done).
bool fliesInShort(const MyVar& state, int item);
void markShortFlyIn(MyVar& state, int item);

// After a use: back into the bar while uses remain, out of it after the last.
void handBackTool(Ads& root, const Tool& tool);

}  // namespace game
