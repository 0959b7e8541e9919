// The rotation puzzle's board: selection, slides along the track, the turntable's moves at each
// orientation, the quarter turn carrying a piece, and the win test.
#include <gtest/gtest.h>

#include <vector>

#include "game/scene/puzzles/rotation_board.hpp"

namespace {

using game::rotation::Board;
using game::rotation::kTurntable;

constexpr int kTurn = 0;  // a tap on the rotate button, in a list of slot taps

void play(Board& board, const std::vector<int>& taps) {
    for (int tap : taps) {
        if (tap == kTurn) {
            board.quarterTurn();
        } else {
            board.tap(tap);
        }
    }
}

const game::rotation::Move* moved(const game::rotation::TapResult& result) {
    const auto* m = std::get_if<game::rotation::Moved>(&result);
    return m ? &m->move : nullptr;
}

TEST(RotationBoardTest, StartsWithPieceKInSlotKAndTheTurntableFree) {
    const Board board;
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(board.pieceIn(k), k);
    for (int k = 9; k <= 14; ++k) EXPECT_FALSE(board.pieceIn(k));
    EXPECT_FALSE(board.solved());
    EXPECT_EQ(board.orientation(), 0);
}

TEST(RotationBoardTest, AFirstTapSelectsAndASecondEndsTheSelection) {
    Board board;
    // A free slot as first tap selects nothing, so the next tap is a first tap again.
    EXPECT_TRUE(std::holds_alternative<game::rotation::Ignored>(board.tap(9)));
    const auto selected = board.tap(8);
    ASSERT_TRUE(std::holds_alternative<game::rotation::Selected>(selected));
    EXPECT_EQ(std::get<game::rotation::Selected>(selected).piece, 8);
    EXPECT_EQ(board.selected(), 8);
    // The piece's own slot, an occupied slot or a slot not connected: nothing moves.
    for (int second : {8, 7, 11}) {
        if (second != 8) board.tap(8);
        const auto result = board.tap(second);
        ASSERT_TRUE(std::holds_alternative<game::rotation::Dropped>(result)) << second;
        EXPECT_EQ(std::get<game::rotation::Dropped>(result).piece, 8);
        EXPECT_EQ(board.pieceIn(8), 8);
        EXPECT_FALSE(board.selected());
    }
    board.tap(8);
    const auto slideResult = board.tap(9);
    const auto* slide = moved(slideResult);
    ASSERT_TRUE(slide);
    EXPECT_EQ(slide->piece, 8);
    EXPECT_EQ(slide->to, 9);
    EXPECT_TRUE(slide->marker.empty());  // onto the slot's own place
    EXPECT_FALSE(slide->rotation);       // keeping its rotation
    EXPECT_EQ(board.pieceIn(9), 8);
    EXPECT_FALSE(board.pieceIn(8));
}

// Moves onto and off the turntable: the turntable's row where its orientation matches, the
// plain slide where the track connects the slots, nothing otherwise.
TEST(RotationBoardTest, TheTurntableConnectsBySlotAndOrientation) {
    struct Case {
        int turns;  // quarter turns before the move
        std::vector<int> setUp;
        int from;
        int to;
        bool moves;
        std::string_view marker;
        std::optional<int> rotation;
    };
    const std::vector<Case> cases = {
        {0, {}, 4, kTurntable, true, "m1", 0},
        {1, {}, 4, kTurntable, true, "", std::nullopt},  // slot 4 lists the turntable
        {2, {}, 4, kTurntable, true, "", std::nullopt},
        // Piece 8 brought to slot 10, piece 1 to slot 13.
        {1, {8, 9, 9, 10}, 10, kTurntable, true, "m2", 90},
        {0, {8, 9, 9, 10}, 10, kTurntable, false, "", std::nullopt},
        {2, {8, 9, 9, 10}, 10, kTurntable, false, "", std::nullopt},
        {3, {1, 11, 11, 12, 12, 13}, 13, kTurntable, true, "m3", -90},
        {2, {1, 11, 11, 12, 12, 13}, 13, kTurntable, false, "", std::nullopt},
        // Piece 4 on the turntable (from slot 4 at 0, before the turns).
        {0, {4, kTurntable}, kTurntable, 4, true, "m4", 0},
        {1, {4, kTurntable}, kTurntable, 4, true, "", std::nullopt},
        {1, {4, kTurntable}, kTurntable, 10, true, "m6", 0},
        {0, {4, kTurntable}, kTurntable, 10, true, "", std::nullopt},
        {3, {4, kTurntable}, kTurntable, 13, true, "m5", 0},
        {0, {4, kTurntable}, kTurntable, 9, false, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " after " << c.turns);
        Board board;
        play(board, c.setUp);
        for (int t = 0; t < c.turns; ++t) board.quarterTurn();
        const int piece = *board.pieceIn(c.from);
        board.tap(c.from);
        const auto result = board.tap(c.to);
        const auto* move = moved(result);
        ASSERT_EQ(move != nullptr, c.moves);
        if (!move) {
            EXPECT_EQ(board.pieceIn(c.from), piece);
            continue;
        }
        EXPECT_EQ(move->piece, piece);
        EXPECT_EQ(move->marker, c.marker);
        EXPECT_EQ(move->rotation, c.rotation);
        EXPECT_EQ(board.pieceIn(c.to), piece);
        EXPECT_FALSE(board.pieceIn(c.from));
    }
}

TEST(RotationBoardTest, AQuarterTurnCarriesThePieceOnTheTurntableAndEndsTheSelection) {
    Board board;
    play(board, {4, kTurntable, 3});
    EXPECT_EQ(board.selected(), 3);
    const std::vector<std::pair<int, std::string_view>> turns = {
        {90, "m2"}, {180, "m7"}, {-90, "m3"}, {0, "m1"}};
    bool first = true;
    for (const auto& [orientation, marker] : turns) {
        const game::rotation::Turn turn = board.quarterTurn();
        EXPECT_EQ(turn.dropped, first ? std::optional<int>(3) : std::nullopt);
        EXPECT_EQ(turn.carried, 4);
        EXPECT_EQ(turn.orientation, orientation);
        EXPECT_EQ(turn.marker, marker);
        EXPECT_EQ(board.orientation(), orientation);
        EXPECT_EQ(board.pieceIn(kTurntable), 4);
        first = false;
    }
    EXPECT_FALSE(board.selected());
    board.tap(kTurntable);
    board.tap(4);
    EXPECT_FALSE(board.quarterTurn().carried);  // turning it empty changes only the orientation
}

// The 39 moves of the solved scenario, as slot taps and turns: solved at the last move only.
TEST(RotationBoardTest, SolvedExactlyWhenEveryPieceLiesInItsTargetSlot) {
    const std::vector<int> solution = {8,  9,  7,  8,  9,  10, 0,  10, 14, 14, 13, 4, 14, 5, 4,  6,
                                       5,  13, 12, 14, 13, 4,  14, 14, 10, 10, 9,  5, 4,  4, 14, 3,
                                       4,  2,  3,  4,  5,  5,  6,  6,  7,  14, 4,  4, 5,  3, 4,  4,
                                       14, 14, 10, 1,  2,  2,  3,  3,  4,  4,  14, 5, 4,  4, 3,  14,
                                       4,  3,  2,  4,  3,  2,  1,  3,  2,  1,  11, 2, 1};
    Board board;
    play(board, std::vector<int>(solution.begin(), solution.end() - 2));
    EXPECT_FALSE(board.solved());
    play(board, {solution.end()[-2], solution.end()[-1]});
    EXPECT_TRUE(board.solved());
    const std::vector<int> targets = {1, 10, 7, 13, 9, 11, 8, 12};
    for (int piece = 1; piece <= 8; ++piece) {
        EXPECT_EQ(board.pieceIn(targets[static_cast<std::size_t>(piece - 1)]), piece);
    }
    for (int free : {2, 3, 4, 5, 6, kTurntable}) EXPECT_FALSE(board.pieceIn(free));
}

}  // namespace
