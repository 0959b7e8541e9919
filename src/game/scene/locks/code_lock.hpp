// The three dial code locks: the lock's content clip (closed lock, dial panel, opening, pick-up)
// and the view clip that shows the lock's miniature in the scene.
#pragma once

#include <string>
#include <vector>

#include "game/scene/kit/clip_needs.hpp"
#include "game/scene/scene_clip_touch.hpp"
#include "game/state/my_var.hpp"
#include "game/use/take_function.hpp"
#include "runtime/clip.hpp"

namespace game {

struct CodeLockRow {
    std::string contentClass;  // the lock's content clip `box1`
    std::string viewClass;     // the view clip holding the content and the miniature `box`
    std::vector<int> targets;  // the target frame of dials d1..dN
    Condition clues;           // must hold for the code to open the lock
    FlagRef solved;
    int clueView;                      // the view that shows the clue, done once the lock is solved
    std::vector<TakeFn> takeFns = {};  // what leaves the bar on solving, in this order
    int unlockFrame;
    int openFrame;  // "a4": open, with the pick-up
    kit::PickUp pickUp;
};

// The symbol lock (mv47), the wall lock (mv10) and the brick lock (mv46).
const std::vector<CodeLockRow>& codeLocks();

class CodeLock : public rt::Clip {
  public:
    CodeLock(rt::Runtime& runtime, const rt::Symbol& symbol, const CodeLockRow& row, MyVar& state);

    static kit::ClipNeeds needs(const CodeLockRow& row);

  private:
    void closedLock();
    void dialPanel();
    void openAtStop();
    void dialTapped(const std::shared_ptr<rt::Clip>& dial);
    void countRightDials();
    void openLock();
    void backToClosedLock();
    std::shared_ptr<rt::Clip> dial(int number) const;
    int dialCount() const { return static_cast<int>(row_.targets.size()); }
    bool cluesFound() const;

    const CodeLockRow& row_;
    MyVar& state_;
    // Element 0 is unused: Arr1 holds the dial numbers in checking order, Arr2 the target frame
    // of each dial of Arr1.
    std::vector<int> Arr1;
    std::vector<int> Arr2;
    int CrtCount = 0;
    rt::Handle<rt::Clip> clip;  // the dial tapped last
};

// The view clip: its hotspot frame shows the miniature open once the lock is solved, without
// the pick-up once it was taken.
class CodeLockView : public rt::Clip {
  public:
    CodeLockView(rt::Runtime& runtime, const rt::Symbol& symbol, const CodeLockRow& row,
                 MyVar& state);

    static kit::ClipNeeds needs(const CodeLockRow& row);

  private:
    void hotspotFrame();

    const CodeLockRow& row_;
    MyVar& state_;
};

}  // namespace game
