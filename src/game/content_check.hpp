// The start-up check of the content against everything the code names in it: the root clip's
// labels and instances, the shell's clips, every scripted scene, lock and puzzle clip, and the
// use rules' targets with their waiting labels and hit areas.
#pragma once

#include <vector>

#include "game/content_fault.hpp"
#include "runtime/symbol.hpp"

namespace game {

// Every fault, in the order above; empty when the content fits the code.
std::vector<ContentFault> contentFaults(const rt::SymbolLibrary& library);

// Throws rt::ContentError naming the file, symbol and name of the first fault (and listing the
// others), so that nothing starts on content the code cannot run.
void checkContent(const rt::SymbolLibrary& library);

}  // namespace game
