/*
 * Ties the lock and puzzle classes to their symbol names and collects what each needs from its
 * symbol. Registration stores factories that build a clip when given a runtime and a symbol; the
 * needs list is built separately and creates no clips. Both walk the same lock table, so a new
 * lock row reaches both without a change here.
 */
#include "game/scene/lock_and_puzzle_clips.hpp"

#include "game/scene/locks/code_lock.hpp"
#include "game/scene/puzzles/rotation_puzzle.hpp"
#include "game/scene/puzzles/wood_pile.hpp"

namespace game {

namespace {

// A clip class whose constructor takes the game state after its symbol.
template <class T>
void addWithState(rt::ClassRegistry& classes, std::string className, MyVar& state) {
    // The factory holds `state` by reference, so the state must outlive the registry's use of it.
    classes.add(
        std::move(className),
        [&state](rt::Runtime& runtime, const rt::Symbol& symbol) {
            return std::make_shared<T>(runtime, symbol, state);
        },
        rt::FirstFrame::Waits);
}

}  // namespace

void registerLockAndPuzzleClips(rt::ClassRegistry& classes, MyVar& state, const RootLink& root) {
    for (const CodeLockRow& lock : codeLocks()) {
        addRootedClip<CodeLock>(classes, lock.contentClass, root, rt::FirstFrame::Waits, lock,
                                state);
        classes.add(
            lock.viewClass,
            [&lock, &state](rt::Runtime& runtime, const rt::Symbol& symbol) {
                return std::make_shared<CodeLockView>(runtime, symbol, lock, state);
            },
            rt::FirstFrame::Waits);
    }
    addRootedClip<RotationPuzzle>(classes, "Symbol82_489", root, rt::FirstFrame::Waits, state);
    addWithState<RotationPuzzleView>(classes, "Symbol81_486", state);
    addRootedClip<WoodPile>(classes, WoodPile::kClassName, root, rt::FirstFrame::Waits, state);
}

// Has one entry for each class registered above; a class added there needs its entry here too, or
// its symbol goes unchecked.
std::vector<kit::ClipNeeds> lockAndPuzzleClipNeeds() {
    std::vector<kit::ClipNeeds> needs;
    for (const CodeLockRow& lock : codeLocks()) {
        needs.push_back(CodeLock::needs(lock));
        needs.push_back(CodeLockView::needs(lock));
    }
    needs.push_back(RotationPuzzle::needs());
    needs.push_back(RotationPuzzleView::needs());
    needs.push_back(WoodPile::needs());
    return needs;
}

}  // namespace game
