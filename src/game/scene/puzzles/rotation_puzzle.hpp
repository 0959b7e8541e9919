// The rotation path puzzle of view mv37: door 19, the two icons, then eight pieces that slide
// along a track of thirteen slots and a turntable that turns a quarter at a time. The view clip
// shows the solved board in its miniature.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/scene/kit/clip_needs.hpp"
#include "game/state/my_var.hpp"
#include "runtime/clip.hpp"
#include "runtime/tween.hpp"

namespace game {

class RotationPuzzle : public rt::Clip {
  public:
    RotationPuzzle(rt::Runtime& runtime, const rt::Symbol& symbol, MyVar& state);

    static constexpr int kSlots = 14;  // slot 14 is the turntable
    static constexpr int kPieces = 8;
    static kit::ClipNeeds needs();

  private:
    void doorFrame();
    void iconsFrame();
    void puzzleFrame();
    void magnetFrame();
    void setUpWorkingFields();
    void startPuzzle();
    void slotTapped(const std::shared_ptr<rt::DisplayObject>& slot);
    void firstTap(const std::shared_ptr<rt::DisplayObject>& slot);
    void secondTap(const std::shared_ptr<rt::DisplayObject>& slot);
    bool startTurntableMove(rt::DisplayObject& first, rt::DisplayObject& second,
                            rt::DisplayObject& piece);
    bool startSlide(rt::DisplayObject& first, rt::DisplayObject& second, rt::DisplayObject& piece);
    void movePiece(rt::DisplayObject& first, rt::DisplayObject& second,
                   const std::shared_ptr<rt::DisplayObject>& piece, rt::Point to);
    void cleanup();
    void quarterTurn();
    void quarterTurnEnded();
    void winTest();
    void solved();
    int orientation() const;
    std::shared_ptr<rt::DisplayObject> slot(int k) const;
    std::shared_ptr<rt::DisplayObject> piece(int k) const;
    // The first of s1..s8 that overlaps the marker `dd` of `slotObject`.
    std::shared_ptr<rt::DisplayObject> pieceOn(const rt::DisplayObject& slotObject) const;

    // Working fields, set up each time the puzzle starts. Element 0 of each list is unused.
    std::vector<bool> hitArray;
    std::vector<std::vector<int>> possibleArr;
    std::vector<int> angleArr, angleGoArr, angleRotArr;
    std::vector<std::string> angleMovArr;
    std::vector<int> hitTestArr, hitTestPosArr;
    int clickCount = 0;
    rt::Handle<rt::DisplayObject> firstclipMc, secondclipMc, clipMc;
    rt::Handle<rt::DisplayObject> moveClipMc;
    std::vector<int> tempArr;
    bool pathFound = false;
    rt::Handle<rt::DisplayObject> rotClipMc;
    int hitCount = 0;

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
