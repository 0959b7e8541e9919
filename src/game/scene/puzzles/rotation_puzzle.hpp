// The rotation path puzzle of view mv37: door 19, the two icons, then eight pieces that slide
// along a track of thirteen slots and a turntable that turns a quarter at a time. The view clip
// shows the solved board in its miniature.
#pragma once

#include <memory>
#include <optional>

#include "game/scene/kit/clip_needs.hpp"
#include "game/scene/puzzles/rotation_board.hpp"
#include "game/shell/root_link.hpp"
#include "game/state/my_var.hpp"
#include "runtime/clip.hpp"

namespace game {

class RotationPuzzle : public rt::Clip {
  public:
    RotationPuzzle(rt::Runtime& runtime, const rt::Symbol& symbol, Ads& root, MyVar& state);

    static kit::ClipNeeds needs();

  private:
    void doorFrame();
    void iconsFrame();
    void puzzleFrame();
    void magnetFrame();
    void startPuzzle();
    void slotTapped(int slot);
    void startMove(const rotation::Move& move);
    // The end of a second tap or a quarter turn: the selection's glow goes, the win test runs.
    void endSelection(std::optional<int> piece);
    void quarterTurn();
    void quarterTurnEnded(const rotation::Turn& turn);
    void solved();
    std::shared_ptr<rt::DisplayObject> slot(int k) const;
    std::shared_ptr<rt::DisplayObject> piece(int k) const;

    rotation::Board board_;  // set up afresh each time the puzzle starts
    Ads& root_;
    MyVar& state_;
};

class RotationPuzzleView : public rt::Clip {
  public:
    RotationPuzzleView(rt::Runtime& runtime, const rt::Symbol& symbol, MyVar& state);

    static kit::ClipNeeds needs();

  private:
    void hotspotFrame();

    MyVar& state_;
};

}  // namespace game
