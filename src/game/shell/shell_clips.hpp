// The authored clips of the shell that carry scripts.
#pragma once

#include "runtime/class_registry.hpp"

namespace game {

void registerShellClips(rt::ClassRegistry& classes);

}  // namespace game
