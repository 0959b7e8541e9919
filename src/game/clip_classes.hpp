// Every clip class of the game beside the root clip: the shell's screens and the scene clips.
#pragma once

#include "game/shell/root_link.hpp"
#include "game/state/my_var.hpp"
#include "runtime/class_registry.hpp"
#include "runtime/symbol.hpp"

namespace game {

// Checks the content against the code (checkContent: rt::ContentError) and registers them all,
// each clip reading and writing `state` and handed the root clip `root` binds; throws
// std::invalid_argument when a flag of a table names no field of the game state.
void registerClipClasses(rt::ClassRegistry& classes, const rt::SymbolLibrary& library, MyVar& state,
                         const RootLink& root);

}  // namespace game
