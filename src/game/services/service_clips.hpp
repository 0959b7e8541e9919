// The authored clips of the outside services that carry scripts: the walkthrough question and
// the video countdown.
#pragma once

#include "game/shell/root_link.hpp"
#include "game/state/my_var.hpp"
#include "runtime/class_registry.hpp"

namespace game {

void registerServiceClips(rt::ClassRegistry& classes, MyVar& state, const RootLink& root);

}  // namespace game
