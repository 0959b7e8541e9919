#include "game/clip_classes.hpp"

#include "game/guide/guide.hpp"
#include "game/scene/lock_and_puzzle_clips.hpp"
#include "game/scene/scene_clips.hpp"
#include "game/services/service_clips.hpp"
#include "game/shell/shell_clips.hpp"
#include "game/use/use_rules.hpp"

namespace game {

void registerClipClasses(rt::ClassRegistry& classes, const rt::SymbolLibrary& library,
                         MyVar& state) {
    registerShellClips(classes);
    registerServiceClips(classes, state);
    resolveUseTables();
    guide::check(library);
    registerSceneClips(classes, library, state);
    registerLockAndPuzzleClips(classes, library, state);
}

}  // namespace game
