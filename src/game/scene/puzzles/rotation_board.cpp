#include "game/scene/puzzles/rotation_board.hpp"

#include <algorithm>
#include <vector>

namespace game::rotation {
namespace {

// Slot k -> the slots a piece in it may slide to, in the order they are tried.
const std::array<std::vector<int>, kSlots + 1> kNeighbours = {{
    {},
    {2, 11},
    {1, 3},
    {2, 4},
    {3, 5, kTurntable},
    {4, 6},
    {5, 7},
    {6, 8},
    {7, 9},
    {8, 10},
    {9},
    {1, 12},
    {11, 13},
    {12},
    {4, 10, 13},
}};

// The turntable's moves, tried before the plain slides and in this order: a piece goes from
// `from` to `to` at `orientation` onto `marker`.
struct TurntableRow {
    int from;
    int to;
    int orientation;
    std::string_view marker;
};
// clang-format off
constexpr std::array<TurntableRow, 6> kTurntableRows = {{
    {.from = 4,          .to = kTurntable, .orientation = 0,   .marker = "m1"},
    {.from = 10,         .to = kTurntable, .orientation = 90,  .marker = "m2"},
    {.from = 13,         .to = kTurntable, .orientation = -90, .marker = "m3"},
    {.from = kTurntable, .to = 4,          .orientation = 0,   .marker = "m4"},
    {.from = kTurntable, .to = 10,         .orientation = 90,  .marker = "m6"},
    {.from = kTurntable, .to = 13,         .orientation = -90, .marker = "m5"},
}};
// clang-format on

// Where a piece on the turntable lies at each orientation.
struct TurntablePlace {
    int orientation;
    std::string_view marker;
};
constexpr std::array<TurntablePlace, 4> kTurntablePlaces = {
    {{0, "m1"}, {90, "m2"}, {180, "m7"}, {-90, "m3"}}};

// The solution: slot kSolutionSlots[j] holds piece j + 1.
constexpr std::array<int, kPieces> kSolutionSlots = {1, 10, 7, 13, 9, 11, 8, 12};

// A rotation in degrees as the runtime keeps it: above -180, at most 180.
int normalised(int degrees) {
    degrees %= 360;
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

}  // namespace

Board::Board(int orientation) : orientation_(normalised(orientation)) {
    for (int k = 1; k <= kPieces; ++k) pieces_[static_cast<std::size_t>(k)] = k;
}

std::optional<int> Board::pieceIn(int slot) const {
    if (slot < 1 || slot > kSlots) return std::nullopt;
    const int piece = pieces_[static_cast<std::size_t>(slot)];
    return piece == 0 ? std::nullopt : std::optional<int>(piece);
}

std::optional<int> Board::selected() const {
    return firstSlot_ ? pieceIn(*firstSlot_) : std::nullopt;
}

TapResult Board::tap(int slot) {
    if (!firstSlot_) {
        if (!pieceIn(slot)) return Ignored{};
        firstSlot_ = slot;
        return Selected{*pieceIn(slot)};
    }
    const int from = *firstSlot_;
    const int piece = *pieceIn(from);
    firstSlot_.reset();
    const std::optional<Move> move = pieceIn(slot) ? std::nullopt : moveTo(from, slot);
    if (!move) return Dropped{piece};
    pieces_[static_cast<std::size_t>(move->to)] = piece;
    pieces_[static_cast<std::size_t>(move->from)] = 0;
    return Moved{*move};
}

std::optional<Move> Board::moveTo(int from, int to) const {
    const int piece = *pieceIn(from);
    for (const TurntableRow& row : kTurntableRows) {
        if (row.from != from || row.to != to || row.orientation != orientation_) continue;
        // A piece leaving the turntable stands upright; one entering it turns with it.
        return Move{.piece = piece,
                    .from = from,
                    .to = to,
                    .marker = row.marker,
                    .rotation = from == kTurntable ? 0 : orientation_};
    }
    const std::vector<int>& neighbours = kNeighbours[static_cast<std::size_t>(from)];
    if (std::find(neighbours.begin(), neighbours.end(), to) == neighbours.end()) {
        return std::nullopt;
    }
    return Move{.piece = piece, .from = from, .to = to};
}

Turn Board::quarterTurn() {
    Turn turn{.dropped = selected(),
              .carried = pieceIn(kTurntable),
              .orientation = normalised(orientation_ + 90)};
    firstSlot_.reset();
    orientation_ = turn.orientation;
    for (const TurntablePlace& place : kTurntablePlaces) {
        if (place.orientation == orientation_) turn.marker = place.marker;
    }
    return turn;
}

bool Board::solved() const {
    for (int j = 0; j < kPieces; ++j) {
        if (pieces_[static_cast<std::size_t>(kSolutionSlots[static_cast<std::size_t>(j)])] !=
            j + 1) {
            return false;
        }
    }
    return true;
}

}  // namespace game::rotation
