// The authored clips of the shell that carry scripts.
#pragma once

#include "game/shell/root_link.hpp"
#include "runtime/class_registry.hpp"

namespace game {

void registerShellClips(rt::ClassRegistry& classes, const RootLink& root);

}  // namespace game
