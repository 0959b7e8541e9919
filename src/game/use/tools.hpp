// The tools that come back after a use: each row holds the item, the flag that says it was
// taken, its uses, and the names of the operations that hand it back and that retire it. After a
// use the tool flies back into the bar by the short path, or leaves it once every use is done.
#pragma once

#include <string_view>
#include <vector>

#include "game/state/flag_ref.hpp"
#include "game/state/my_var.hpp"

namespace game {

class Ads;

struct Tool {
    std::string_view handBack;   // StoneFun, GlassFun, ...
    std::string_view retiredBy;  // the take function after the last use: StoneTakeFun, ...
    int item;
    FlagRef taken;
    std::vector<FlagRef> uses;
};

// Every tool; built (and its flags resolved) on first use.
const std::vector<Tool>& tools();
// The row of `item`, or nullptr when it is no tool.
const Tool* toolOf(int item);

// A tool named by the operation that hands it back ("StoneFun"), as the clips' rows name it.
// Resolved when the reference is made, so a name no tool has is an error at start-up.
class ToolRef {
  public:
    // Throws std::invalid_argument naming `handBack` when no tool has it.
    ToolRef(std::string_view handBack);  // NOLINT: rows name tools as plain texts
    ToolRef(const char* handBack) : ToolRef(std::string_view(handBack)) {}  // NOLINT

    const Tool& operator*() const { return *tool_; }

  private:
    const Tool* tool_;
};

// How many of the tool's uses are done.
int usesDone(const MyVar& state, const Tool& tool);

// The item comes into the bar by the short path: a tool taken and used at least once, or the
// bucket at its hand-over by the door that hid it (which the hand-over marks as done).
bool fliesInShort(const MyVar& state, int item);
void markShortFlyIn(MyVar& state, int item);

// After a use: back into the bar while uses remain, out of it after the last.
void handBackTool(Ads& root, const Tool& tool);

}  // namespace game
