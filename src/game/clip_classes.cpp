/*
 * Checks the use tables, the content and the guide before it registers any clip class, so a check
 * that throws leaves the registry as it was. The first check to throw hides whatever the later
 * ones would have found.
 */
#include "game/clip_classes.hpp"

#include "game/content_check.hpp"
#include "game/guide/guide.hpp"
#include "game/scene/lock_and_puzzle_clips.hpp"
#include "game/scene/scene_clips.hpp"
#include "game/services/service_clips.hpp"
#include "game/shell/shell_clips.hpp"
#include "game/use/use_rules.hpp"

namespace game {

void registerClipClasses(rt::ClassRegistry& classes, const rt::SymbolLibrary& library, MyVar& state,
                         const RootLink& root) {
    resolveUseTables();
    checkContent(library);
    guide::check(library);
    registerShellClips(classes, root);
    registerServiceClips(classes, state, root);
    registerSceneClips(classes, state, root);
    registerLockAndPuzzleClips(classes, state, root);
}

}  // namespace game
