#include "game/scene/lock_and_puzzle_clips.hpp"

#include "game/scene/locks/code_lock.hpp"
#include "game/scene/puzzles/rotation_puzzle.hpp"
#include "game/scene/puzzles/wood_pile.hpp"

namespace game {

namespace {

// A clip class whose constructor takes the game state after its symbol.
template <class T>
void addWithState(rt::ClassRegistry& classes, std::string className, MyVar& state) {
    classes.add(
        std::move(className),
        [&state](rt::Runtime& runtime, const rt::Symbol& symbol) {
            return std::make_shared<T>(runtime, symbol, state);
        },
        rt::FirstFrame::Waits);
}

}  // namespace

void registerLockAndPuzzleClips(rt::ClassRegistry& classes, MyVar& state) {
    for (const CodeLockRow& lock : codeLocks()) {
        classes.add(
            lock.contentClass,
            [&lock, &state](rt::Runtime& runtime, const rt::Symbol& symbol) {
                return std::make_shared<CodeLock>(runtime, symbol, lock, state);
            },
            rt::FirstFrame::Waits);
        classes.add(
            lock.viewClass,
            [&lock, &state](rt::Runtime& runtime, const rt::Symbol& symbol) {
                return std::make_shared<CodeLockView>(runtime, symbol, lock, state);
            },
            rt::FirstFrame::Waits);
    }
    addWithState<RotationPuzzle>(classes, "Symbol82_489", state);
    addWithState<RotationPuzzleView>(classes, "Symbol81_486", state);
    addWithState<WoodPile>(classes, WoodPile::kClassName, state);
}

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
