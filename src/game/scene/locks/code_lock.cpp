/*
 * Drives the dial locks from one table, with a content clip that goes from closed door to dial
 * panel to opening animation to pick-up, and a view clip that mirrors the result in miniature. The
 * two clips share no pointers: the solved and taken flags in the game state are their only link.
 * Each dial tap advances that dial and checks the whole code again, and a right code opens the
 * lock only if the clues have been found. Solving locks input until the animation reaches the
 * row's unlock frame.
 */
#include "game/scene/locks/code_lock.hpp"

#include <algorithm>

#include "game/scene/kit/pick_up.hpp"
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "game/use/take_function.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr int kDialPanelFrame = 2;
constexpr int kOpeningFrame = 3;
constexpr double kOpeningDelayMs = 300;
constexpr std::string_view kDoorKey = "door1";
constexpr std::string_view kDialKey = "dial";
constexpr std::string_view kBackKey = "Down_btn1";

void setRootDownButtonVisible(rt::Runtime& runtime, bool visible) {
    if (auto root = Ads::of(runtime)) {
        if (auto down = root->childByName("Down_btn")) down->setVisible(visible);
    }
}

}  // namespace

// Clips and factories keep references to these rows, so the vector must not change after it is
// built. In each row the unlock frame is the one just before the open frame: input returns at 10
// and the clip stops at 11 in the first.
const std::vector<CodeLockRow>& codeLocks() {
    static const std::vector<CodeLockRow> locks = {
        // The symbol lock, view mv47 in "f6": gives the key of the final door.
        {.contentClass = "Symbol107_553",
         .viewClass = "Symbol106_549",
         .targets = {5, 4, 2},
         .clues = "SymbolClue1 & SymbolClue2 & SymbolClue3",
         .solved = "SymbolDone",
         .clueView = 26,
         .takeFns = {{.name = "Scroll1TakeFun", .item = 19}, {.name = "Cloth2TakeFun", .item = 65}},
         .unlockFrame = 10,
         .openFrame = 11,
         .pickUp =
             {.instance = "key5", .item = 66, .taken = "KeyTakeArr[5]", .alsoSet = {"FrmArr[47]"}}},
        // The wall lock, view mv10 in "f1".
        {.contentClass = "Symbol15_329",
         .viewClass = "Symbol14_325",
         .targets = {5, 2, 3, 6},
         .clues = "WallClue",
         .solved = "WallDone",
         .clueView = 17,
         .unlockFrame = 12,
         .openFrame = 13,
         .pickUp = {.instance = "cuttingplier1",
                    .item = 9,
                    .taken = "CuttingPlierTakeArr[1]",
                    .alsoSet = {"FrmArr[10]"}}},
        // The brick lock, view mv46 in "f6".
        {.contentClass = "Symbol90_540",
         .viewClass = "Symbol89_536",
         .targets = {5, 6, 7, 2},
         .clues = "BrickClue",
         .solved = "BrickDone",
         .clueView = 38,
         .unlockFrame = 15,
         .openFrame = 16,
         .pickUp =
             {.instance = "spanner", .item = 50, .taken = "spannerNum", .alsoSet = {"FrmArr[46]"}}},
    };
    return locks;
}

CodeLock::CodeLock(rt::Runtime& runtime, const rt::Symbol& symbol, const CodeLockRow& row,
                   MyVar& state)
    : rt::Clip(runtime, symbol), row_(row), state_(state) {
    // The same script serves every entry to the first frame, so a lock solved earlier is caught
    // here and skips the door and the dials.
    addFrameScript(1, [this] { closedLock(); });
    addFrameScript(kDialPanelFrame, [this] { dialPanel(); });
    addFrameScript(kOpeningFrame, [this] { lockInput(this->runtime()); });
    addFrameScript(row_.unlockFrame, [this] { unlockInput(this->runtime()); });
    addFrameScript(row_.openFrame, [this] { openAtStop(); });
}

kit::ClipNeeds CodeLock::needs(const CodeLockRow& row) {
    kit::ClipNeeds needs{
        row.contentClass,
        row.openFrame,
        {"a1", "a2", "a3", "a4"},
        {std::string(kDoorKey), std::string(kBackKey), std::string(row.pickUp.instance)}};
    // Dials are numbered from 1: targets {5, 4, 2} ask for children d1, d2 and d3.
    for (std::size_t i = 1; i <= row.targets.size(); ++i) {
        needs.children.push_back("d" + std::to_string(i));
    }
    return needs;
}

void CodeLock::closedLock() {
    stop();
    if (row_.solved.isSet(state_)) {
        gotoAndStop("a4");
        return;
    }
    if (auto door = childByName(kDoorKey)) {
        rt::Handle<rt::DisplayObject> handle(door);
        armTap(*door, std::string(kDoorKey), [this, handle] {
            if (auto tapped = handle.lock())
                tapped->removeTouchListener(rt::TouchKind::Tap, kDoorKey);
            gotoAndStop("a2");
        });
    }
}

void CodeLock::dialPanel() {
    stop();
    // Rebuilt on every entry to the panel. For targets {5, 4, 2}, Arr1 becomes {0, 1, 2, 3} and
    // Arr2 {0, 5, 4, 2}, so the same index gives a dial and its target. The dials' own frames are
    // not touched here.
    CrtCount = 0;
    Arr1 = {0};
    Arr2 = {0};
    for (int d = 1; d <= dialCount(); ++d) {
        Arr1.push_back(d);
        Arr2.push_back(row_.targets[static_cast<std::size_t>(d - 1)]);
        if (auto dialClip = dial(d)) {
            rt::Handle<rt::Clip> handle(dialClip);
            armTap(*dialClip, std::string(kDialKey), [this, handle] {
                if (auto tapped = handle.lock()) dialTapped(tapped);
            });
        }
    }
    // The panel has its own way back, so the root's button is hidden meanwhile. Both
    // backToClosedLock and openLock must show it again.
    setRootDownButtonVisible(runtime(), false);
    if (auto back = childByName(kBackKey)) {
        back->setButtonLook(true);
        back->addTouchListener(rt::TouchKind::Press, std::string(kBackKey),
                               [this](const rt::TouchEvent&) { backToClosedLock(); });
    }
}

void CodeLock::openAtStop() {
    stop();
    kit::pickUpStep(*this, state_, row_.pickUp);
}

std::shared_ptr<rt::Clip> CodeLock::dial(int number) const {
    return Clip::clip("d" + std::to_string(number));
}

bool CodeLock::cluesFound() const {
    return row_.clues.holds(state_);
}

// With targets {5, 4, 2} and dials at 5, 4 and 1, a tap on d3 moves it to 2, the count reaches 3
// and the lock opens if the clues hold. If they do not, nothing happens, and finding them later
// opens the lock only at the next dial tap. A dial past its target cannot be tapped back.
void CodeLock::dialTapped(const std::shared_ptr<rt::Clip>& tapped) {
    if (auto root = Ads::of(runtime())) root->playSound("numtext");
    clip = tapped;
    // A dial on its last frame stays there: dials never wrap round.
    if (tapped->currentFrame() < tapped->totalFrames()) {
        tapped->gotoAndStop(tapped->currentFrame() + 1);
    }
    countRightDials();
    if (CrtCount == dialCount() && cluesFound()) {
        openLock();
    } else {
        // The count only ever adds, so it must return to 0 before the next tap counts all dials
        // afresh.
        CrtCount = 0;
    }
}

void CodeLock::countRightDials() {
    for (std::size_t i = 1; i < Arr1.size(); ++i) {
        auto d = dial(Arr1[i]);
        // A dial that is not found counts as wrong, which keeps the total below the number of
        // dials and the lock shut.
        if (d && d->currentFrame() == Arr2[i]) ++CrtCount;
    }
}

// Input is locked first and stays so through the delay, until the animation's unlock frame. The
// solved flag is set at once, not when the animation ends, so a later entry to the first frame
// goes straight to the open state.
void CodeLock::openLock() {
    auto root = Ads::of(runtime());
    if (!root) return;
    lockInput(runtime());
    if (auto back = childByName(kBackKey)) back->setVisible(false);
    setRootDownButtonVisible(runtime(), true);
    row_.solved.set(state_);
    state_.FrmArr.set(row_.clueView);
    for (const TakeFn& takeFn : row_.takeFns) runTakeFn(*root, takeFn);
    for (int d = 1; d <= dialCount(); ++d) {
        // Without this, a tap reaching a dial could move it and run the check again after the lock
        // is solved.
        if (auto dialClip = dial(d)) disarmTap(*dialClip, kDialKey);
    }
    delay(kOpeningDelayMs, [this] { gotoAndPlay("a3"); });
}

void CodeLock::backToClosedLock() {
    setRootDownButtonVisible(runtime(), true);
    // Returning to the closed lock runs its frame script again, which arms the door for another
    // try.
    gotoAndStop("a1");
}

CodeLockView::CodeLockView(rt::Runtime& runtime, const rt::Symbol& symbol, const CodeLockRow& row,
                           MyVar& state)
    : rt::Clip(runtime, symbol), row_(row), state_(state) {
    addFrameScript(1, [this] { hotspotFrame(); });
    addFrameScript(2, [this] { stop(); });
}

kit::ClipNeeds CodeLockView::needs(const CodeLockRow& row) {
    // The pick-up is looked for inside the miniature, so the first row yields the path "box.key5".
    return {row.viewClass, 2, {}, {"box." + std::string(row.pickUp.instance), "box1"}};
}

// Reads the flags only when the frame is entered, so a lock solved while the clip rests on frame 2
// shows open on the next return to frame 1.
void CodeLockView::hotspotFrame() {
    stop();
    if (!row_.solved.isSet(state_)) return;
    if (auto box = clip("box")) {
        // The miniature goes to its open frame before the thing is looked up, because the lookup
        // is meant for the children of that frame.
        box->gotoAndStop(2);
        if (row_.pickUp.taken.isSet(state_)) {
            if (auto thing = box->childByName(row_.pickUp.instance)) thing->setVisible(false);
        }
    }
}

}  // namespace game
