/*
 * Runs the puzzle clip as a chain of stop frames (door, icons, board, magnet), where each of the
 * first three jumps ahead when the flags in state_ say its step is done. On the board frame a tap
 * goes to board_, which decides the outcome; the clip then glows, slides or turns its children to
 * match. Slides and turns call DisabledFunc when they start and reach endSelection when they
 * finish, which calls EnabledFunc and tests for the win. A win sets SwapDone, the flag that also
 * switches the miniature in the second clip.
 */
#include "game/scene/puzzles/rotation_puzzle.hpp"

#include <cmath>
#include <variant>

#include "game/scene/kit/pick_up.hpp"
#include "game/scene/scene_clip_touch.hpp"
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "game/state/overloaded.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr int kDoor = 19;
constexpr int kIconsFrame = 2;
constexpr int kPuzzleFrame = 3;
constexpr int kSolvedAnimationFrame = 4;
constexpr int kUnlockFrame = 11;
constexpr int kMagnetFrame = 12;
// The turntable's frames 1 to 8 show the pieces of those numbers, so the empty picture comes right
// after them.
constexpr int kEmptyTurntableFrame = 9;
constexpr double kSlideSeconds = 0.3;
constexpr double kTurntableTurnSeconds = 0.3;
// Kept longer than the turntable's 0.3 s, because the end of the turn hangs on the button's tween
// alone.
constexpr double kRotateButtonTurnSeconds = 0.31;
constexpr double kSolvedDelayMs = 700;
constexpr std::string_view kDoorKey = "open19door";
constexpr std::string_view kSlotKey = "slot";
constexpr std::string_view kRotateKey = "rot";

}  // namespace

RotationPuzzle::RotationPuzzle(rt::Runtime& runtime, const rt::Symbol& symbol, Ads& root,
                               MyVar& state)
    : rt::Clip(runtime, symbol), root_(root), state_(state) {
    addFrameScript(1, [this] { doorFrame(); });
    addFrameScript(kIconsFrame, [this] { iconsFrame(); });
    addFrameScript(kPuzzleFrame, [this] { puzzleFrame(); });
    // DisabledFunc here and EnabledFunc on frame 11 bracket the solved animation, ahead of the
    // magnet on frame 12.
    addFrameScript(kSolvedAnimationFrame, [this] { root_.DisabledFunc(); });
    addFrameScript(kUnlockFrame, [this] { root_.EnabledFunc(); });
    addFrameScript(kMagnetFrame, [this] { magnetFrame(); });
}

kit::ClipNeeds RotationPuzzle::needs() {
    kit::ClipNeeds needs{"Symbol82_489",
                         kMagnetFrame,
                         {"a2", "a3", "a4", "a5"},
                         {std::string(kDoorKey), "icon1", "icon2", "rot", "hit14.dd", "magnet1"}};
    for (int k = 1; k <= rotation::kSlots; ++k) {
        needs.children.push_back("hit" + std::to_string(k) + ".dd");
    }
    for (int k = 1; k <= rotation::kPieces; ++k) needs.children.push_back("s" + std::to_string(k));
    for (int k = 1; k <= 7; ++k) needs.children.push_back("m" + std::to_string(k));
    return needs;
}

void RotationPuzzle::doorFrame() {
    stop();
    if (state_.OpenArr.is(kDoor)) {
        gotoAndStop("a2");
        return;
    }
    if (auto door = childByName(kDoorKey)) {
        // The tap's closure keeps a handle instead of the door itself, so it must lock it and test
        // the result before use.
        rt::Handle<rt::DisplayObject> handle(door);
        armTap(*door, std::string(kDoorKey), [this, handle] {
            state_.OpenArr.set(kDoor);
            if (auto tapped = handle.lock()) {
                tapped->removeTouchListener(rt::TouchKind::Tap, kDoorKey);
            }
            gotoAndStop("a2");
        });
    }
}

void RotationPuzzle::iconsFrame() {
    stop();
    // Both icons placed count as the pair complete, also before the pair check has run.
    const bool first = state_.IconHitArr.is(1);
    const bool second = state_.IconHitArr.is(2);
    if (state_.Icons_hitted || (first && second)) {
        gotoAndStop("a3");
        return;
    }
    // Reached with at most one icon placed: with flag 1 set and flag 2 clear, icon1 is visible and
    // icon2 hidden.
    if (auto icon = childByName("icon1")) icon->setVisible(first);
    if (auto icon = childByName("icon2")) icon->setVisible(second);
}

void RotationPuzzle::puzzleFrame() {
    stop();
    if (state_.SwapDone) {
        gotoAndStop("a5");
        return;
    }
    root_.EnabledFunc();
    startPuzzle();
}

void RotationPuzzle::magnetFrame() {
    stop();
    // The taken flag is the one RotationPuzzleView tests to hide the magnet in its miniature, so a
    // change here must be made there too.
    static const kit::PickUp magnet{
        .instance = "magnet1", .item = 53, .taken = "MagnetTakeArr[1]", .alsoSet = {"FrmArr[37]"}};
    kit::pickUpStep(*this, root_, state_, magnet);
}

void RotationPuzzle::startPuzzle() {
    const auto button = childByName(kRotateKey);
    // Board needs a multiple of 90 and the button's angle is floating point, so it is rounded:
    // 89.99 gives 90, where a bare cast would give 89. Without a button the board starts at 0. The
    // fresh Board also has piece k in slot k again.
    board_ = rotation::Board(button ? static_cast<int>(std::lround(button->rotation())) : 0);
    if (auto turntable = Clip::clip("hit14")) turntable->gotoAndStop(kEmptyTurntableFrame);
    for (int k = 1; k <= rotation::kSlots; ++k) {
        if (auto s = slot(k)) armTap(*s, std::string(kSlotKey), [this, k] { slotTapped(k); });
    }
    if (button) armTap(*button, std::string(kRotateKey), [this] { quarterTurn(); });
}

std::shared_ptr<rt::DisplayObject> RotationPuzzle::slot(int k) const {
    return childByName("hit" + std::to_string(k));
}

std::shared_ptr<rt::DisplayObject> RotationPuzzle::piece(int k) const {
    return childByName("s" + std::to_string(k));
}

// The board is updated by tap(k) before a branch is chosen, so the branches only have to draw the
// result. The sound comes first and plays even for an ignored tap.
void RotationPuzzle::slotTapped(int k) {
    root_.playSound("numtext");
    std::visit(Overloaded{
                   [](const rotation::Ignored&) {},
                   [this](const rotation::Selected& s) {
                       if (auto p = piece(s.piece)) p->setGlow(true);
                   },
                   [this](const rotation::Moved& m) { startMove(m.move); },
                   [this](const rotation::Dropped& d) { endSelection(d.piece); },
               },
               board_.tap(k));
}

void RotationPuzzle::startMove(const rotation::Move& move) {
    auto moving = piece(move.piece);
    auto place = move.marker.empty() ? slot(move.to) : childByName(move.marker);
    // The board has already made the move, so even with nothing to animate the selection must end
    // and the win test must run.
    if (!moving || !place) {
        endSelection(move.piece);
        return;
    }
    root_.DisabledFunc();
    if (move.rotation) moving->setRotation(*move.rotation);
    // The glow stays on during the slide and goes in endSelection. For piece 3 moving to slot 9
    // with no marker, s3 slides to the position of hit9 in 0.3 s.
    runtime().tweens().to(moving, kSlideSeconds, {.x = place->x(), .y = place->y()},
                          rt::Ease::QuadOut, [this, moved = move.piece] { endSelection(moved); });
}

// Shared end of a dropped selection, a slide and a quarter turn. EnabledFunc has to come before
// the win test, because solved() calls DisabledFunc and that call must be the last one. An empty
// argument means no glow to clear.
void RotationPuzzle::endSelection(std::optional<int> selected) {
    root_.EnabledFunc();
    if (selected) {
        if (auto p = piece(*selected)) p->setGlow(false);
    }
    if (board_.solved()) solved();
}

void RotationPuzzle::quarterTurn() {
    auto turntable = Clip::clip("hit14");
    auto button = childByName(kRotateKey);
    // Tested before the board turns, so that the board's orientation cannot run ahead of the
    // picture.
    if (!turntable || !button) return;
    root_.DisabledFunc();
    const rotation::Turn turn = board_.quarterTurn();
    if (turn.carried) {
        // The piece turns drawn on the turntable, whose frame k shows piece k.
        if (auto carried = piece(*turn.carried)) carried->setVisible(false);
        turntable->gotoAndStop(*turn.carried);
    }
    // Both targets add 90 to the current angle, so the turn runs forward: from 180 the tween aims
    // at 270, while the board's own orientation becomes -90.
    runtime().tweens().to(turntable, kTurntableTurnSeconds,
                          {.rotation = turntable->rotation() + 90});
    runtime().tweens().to(button, kRotateButtonTurnSeconds, {.rotation = button->rotation() + 90},
                          rt::Ease::QuadOut, [this, turn] { quarterTurnEnded(turn); });
}

// The carried piece is moved to its marker and given the new orientation while still hidden, then
// shown, and only then does the turntable go back to its empty frame. Without that last step the
// piece would be drawn twice.
void RotationPuzzle::quarterTurnEnded(const rotation::Turn& turn) {
    if (turn.carried) {
        auto carried = piece(*turn.carried);
        auto place = childByName(turn.marker);
        if (carried && place) carried->setPosition(place->x(), place->y());
        if (carried) {
            carried->setRotation(turn.orientation);
            carried->setVisible(true);
        }
        if (auto turntable = Clip::clip("hit14")) turntable->gotoAndStop(kEmptyTurntableFrame);
    }
    endSelection(turn.dropped);
}

void RotationPuzzle::solved() {
    root_.DisabledFunc();
    // Set before the 700 ms wait, so a visit to the puzzle frame from now on goes straight to a5,
    // even if the animation never played.
    state_.SwapDone = true;
    if (auto button = childByName(kRotateKey)) disarmTap(*button, kRotateKey);
    for (int k = 1; k <= rotation::kSlots; ++k) {
        if (auto s = slot(k)) disarmTap(*s, kSlotKey);
    }
    delay(kSolvedDelayMs, [this] { gotoAndPlay("a4"); });
}

RotationPuzzleView::RotationPuzzleView(rt::Runtime& runtime, const rt::Symbol& symbol, MyVar& state)
    : rt::Clip(runtime, symbol), state_(state) {
    addFrameScript(1, [this] { hotspotFrame(); });
    addFrameScript(2, [this] { stop(); });
}

kit::ClipNeeds RotationPuzzleView::needs() {
    return {"Symbol81_486", 2, {}, {"box.magnet1", "box1"}};
}

void RotationPuzzleView::hotspotFrame() {
    stop();
    if (!state_.SwapDone) return;
    // The box goes to frame 2 before the magnet is looked up in it, so the lookup sees that
    // frame's children.
    if (auto box = clip("box")) {
        box->gotoAndStop(2);
        if (state_.MagnetTakeArr.is(1)) {
            if (auto magnet = box->childByName("magnet1")) magnet->setVisible(false);
        }
    }
}

}  // namespace game
