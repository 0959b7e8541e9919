// The lock and puzzle clip classes find in the content every frame, label and child they use.
#include <gtest/gtest.h>

#include "game/scene/lock_and_puzzle_clips.hpp"
#include "game/scene/locks/code_lock.hpp"
#include "game/scene/puzzles/rotation_board.hpp"
#include "runtime/content_loader.hpp"

namespace {

const rt::SymbolLibrary& library() {
    static const rt::SymbolLibrary loaded = rt::loadContentFolder(ER_CONTENT_DIR);
    return loaded;
}

// The symbol placed as `name` in `parent` on `frame`.
const rt::Symbol* placed(const rt::Symbol& parent, std::string_view name, int frame) {
    for (const rt::Placement& p : parent.children) {
        if (p.name == name && p.onFrame(frame)) return p.symbol;
    }
    return nullptr;
}

// The dial panel holds every dial, each with a frame for its target; the pick-up lies on the
// open lock's stop frame and in the open miniature.
TEST(LockAndPuzzleNeedsTest, LocksOnTheirFrames) {
    for (const game::CodeLockRow& lock : game::codeLocks()) {
        SCOPED_TRACE(lock.contentClass);
        const rt::Symbol& content = *library().at(lock.contentClass);
        EXPECT_EQ(content.frames, lock.openFrame);
        EXPECT_EQ(content.labelFrame("a4"), lock.openFrame);
        EXPECT_TRUE(placed(content, "door1", 1));
        EXPECT_TRUE(placed(content, "Down_btn1", 2));
        EXPECT_TRUE(placed(content, lock.pickUp.instance, lock.openFrame));
        for (std::size_t i = 0; i < lock.targets.size(); ++i) {
            const rt::Symbol* dial = placed(content, "d" + std::to_string(i + 1), 2);
            ASSERT_TRUE(dial) << i + 1;
            EXPECT_GE(dial->frames, lock.targets[i]) << i + 1;
        }
        const rt::Symbol& view = *library().at(lock.viewClass);
        const rt::Symbol* box = placed(view, "box", 1);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->frames, 2);
        EXPECT_TRUE(placed(*box, lock.pickUp.instance, 2));
        const rt::Symbol* box1 = placed(view, "box1", 2);
        ASSERT_TRUE(box1);
        EXPECT_EQ(box1->name, lock.contentClass);
    }
}

// The board: slots and pieces live from the puzzle frame on, the turntable has a frame for
// each piece and one empty.
TEST(LockAndPuzzleNeedsTest, BoardOnItsFrames) {
    const rt::Symbol& board = *library().at("Symbol82_489");
    EXPECT_EQ(board.frames, 12);
    EXPECT_EQ(board.labelFrame("a5"), 12);
    EXPECT_TRUE(placed(board, "open19door", 1));
    for (int k = 1; k <= 14; ++k) EXPECT_TRUE(placed(board, "hit" + std::to_string(k), 3)) << k;
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(placed(board, "s" + std::to_string(k), 3)) << k;
    const rt::Symbol* turntable = placed(board, "hit14", 3);
    ASSERT_TRUE(turntable);
    EXPECT_EQ(turntable->frames, 9);
    EXPECT_TRUE(placed(board, "magnet1", 12));
    const rt::Symbol& view = *library().at("Symbol81_486");
    EXPECT_EQ(placed(view, "box1", 2)->name, "Symbol82_489");
    EXPECT_TRUE(placed(*placed(view, "box", 1), "magnet1", 2));
}

// The board's table of which piece lies where is the drawing's: piece k starts on slot k, the
// turntable's markers lie on the turntable and the markers of the moves off it on slots 4, 10
// and 13.
TEST(LockAndPuzzleNeedsTest, BoardLayoutMatchesTheBoardValue) {
    const rt::Symbol& board = *library().at("Symbol82_489");
    auto at = [&](const std::string& name) -> std::pair<double, double> {
        for (const rt::Placement& p : board.children) {
            if (p.name == name && p.onFrame(3)) return {p.x, p.y};
        }
        ADD_FAILURE() << "no " << name;
        return {0, 0};
    };
    for (int k = 1; k <= game::rotation::kPieces; ++k) {
        EXPECT_EQ(at("s" + std::to_string(k)), at("hit" + std::to_string(k))) << k;
    }
    for (const char* marker : {"m1", "m2", "m3", "m7"})
        EXPECT_EQ(at(marker), at("hit14")) << marker;
    EXPECT_EQ(at("m4"), at("hit4"));
    EXPECT_EQ(at("m6"), at("hit10"));
    EXPECT_EQ(at("m5"), at("hit13"));
}

}  // namespace
