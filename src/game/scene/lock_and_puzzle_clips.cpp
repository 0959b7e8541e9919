#include "game/scene/lock_and_puzzle_clips.hpp"

#include "game/scene/locks/code_lock.hpp"
#include "game/scene/puzzles/rotation_puzzle.hpp"
#include "game/scene/puzzles/wood_pile.hpp"

namespace game {

void registerLockAndPuzzleClips(rt::ClassRegistry& classes) {
    for (const CodeLockRow& lock : codeLocks()) {
        classes.add(
            lock.contentClass,
            [&lock](rt::Runtime& runtime, const rt::Symbol& symbol) {
                return std::make_shared<CodeLock>(runtime, symbol, lock);
            },
            rt::FirstFrame::Waits);
        classes.add(
            lock.viewClass,
            [&lock](rt::Runtime& runtime, const rt::Symbol& symbol) {
                return std::make_shared<CodeLockView>(runtime, symbol, lock);
            },
            rt::FirstFrame::Waits);
    }
    classes.add<RotationPuzzle>("Symbol82_489");
    classes.add<RotationPuzzleView>("Symbol81_486");
    classes.add<WoodPile>(WoodPile::kClassName);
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
