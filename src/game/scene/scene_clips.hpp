// The scripted clips of the scenes, the close-up views and the examine panel.
#pragma once

#include <string>
#include <vector>

#include "game/scene/kit/clip_needs.hpp"
#include "game/shell/root_link.hpp"
#include "game/state/my_var.hpp"
#include "runtime/class_registry.hpp"
#include "runtime/symbol.hpp"

namespace game {

// Every conventional clip, one row each; built (and its flags resolved) on first use.
const std::vector<kit::ClipRow>& sceneClipRows();

// What every scripted scene clip class needs of the content.
std::vector<kit::ClipNeeds> sceneClipNeeds();

// Registers each scripted scene clip under its class name. Throws std::invalid_argument for a
// flag no field of the game state holds. The clips read and write `state` and are handed the
// root clip `root` binds.
void registerSceneClips(rt::ClassRegistry& classes, MyVar& state, const RootLink& root);

}  // namespace game
