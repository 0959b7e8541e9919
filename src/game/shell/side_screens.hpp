// The menu's side screens: the more-games panel, the developer-page and privacy buttons and
// the instructions that page up and down.
#pragma once

#include "game/shell/root_link.hpp"
#include "runtime/class_registry.hpp"

namespace game {

void registerSideScreenClips(rt::ClassRegistry& classes, const RootLink& root);

}  // namespace game
