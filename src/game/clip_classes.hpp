// Every clip class of the game beside the root clip: the shell's screens and the scene clips.
#pragma once

#include "game/state/my_var.hpp"
#include "runtime/class_registry.hpp"
#include "runtime/symbol.hpp"

namespace game {

// Registers them all, each clip reading and writing `state`; throws when a class's flags or
// content needs do not fit (see registerSceneClips).
void registerClipClasses(rt::ClassRegistry& classes, const rt::SymbolLibrary& library,
                         MyVar& state);

}  // namespace game
