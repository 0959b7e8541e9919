// The rotation path puzzle's board as a value: which piece lies in which of the fourteen slots
// (slot 14 is the turntable), the turntable's orientation, the piece selected by a first tap,
// the moves a second tap or a quarter turn makes, and the win test. The clip draws and
// animates what this decides.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <variant>

namespace game::rotation {

inline constexpr int kSlots = 14;
inline constexpr int kTurntable = 14;
inline constexpr int kPieces = 8;

// A move of the board: piece `piece` from slot `from` to slot `to`. It lands on the marker
// named, or on the to slot's own place when `marker` is empty, and turns to `rotation` (or
// keeps its own when that is empty).
struct Move {
    int piece;
    int from;
    int to;
    std::string_view marker = {};
    std::optional<int> rotation = {};
};

// What a slot tap did.
struct Ignored {};  // a free slot as first tap: nothing is selected
struct Selected {
    int piece;
};
struct Moved {
    Move move;  // the selection ends with the move
};
struct Dropped {
    int piece;  // a second tap that moves nothing ends the selection
};
using TapResult = std::variant<Ignored, Selected, Moved, Dropped>;

// What a quarter turn did.
struct Turn {
    std::optional<int> dropped;    // the selected piece, whose selection the turn ends
    std::optional<int> carried;    // the piece on the turntable, which turns with it
    int orientation;               // the orientation after the turn
    std::string_view marker = {};  // where the carried piece lies after the turn
};

class Board {
  public:
    // The starting layout: piece k in slot k for k = 1..8; slots 9..14 free. `orientation` is
    // the turntable's, in degrees, a multiple of 90.
    explicit Board(int orientation = 0);

    // A tap on slot 1..14: a first tap on an occupied slot selects its piece; a second tap on
    // a free slot the turntable or the track connects moves the selected piece there.
    TapResult tap(int slot);
    // Turns the turntable a quarter (+90 degrees), with any piece on it; ends any selection.
    Turn quarterTurn();

    // Every piece in its target slot.
    bool solved() const;
    std::optional<int> pieceIn(int slot) const;
    std::optional<int> selected() const;
    // Between -90 and 180: 0, 90, 180, -90.
    int orientation() const { return orientation_; }

  private:
    std::optional<Move> moveTo(int from, int to) const;

    std::array<int, kSlots + 1> pieces_{};  // slot -> piece; 0: free; element 0 unused
    int orientation_;
    std::optional<int> firstSlot_;  // the slot of the selected piece
};

}  // namespace game::rotation
