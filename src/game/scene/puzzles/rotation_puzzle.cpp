#include "game/scene/puzzles/rotation_puzzle.hpp"

#include <algorithm>
#include <cmath>

#include "game/scene/kit/pick_up.hpp"
#include "game/scene/scene_clip_touch.hpp"
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr int kDoor = 19;
constexpr int kIconsFrame = 2;
constexpr int kPuzzleFrame = 3;
constexpr int kSolvedAnimationFrame = 4;
constexpr int kUnlockFrame = 11;
constexpr int kMagnetFrame = 12;
constexpr int kEmptyTurntableFrame = 9;
constexpr int kTurntable = RotationPuzzle::kSlots;
constexpr double kSlideSeconds = 0.3;
constexpr double kTurntableTurnSeconds = 0.3;
constexpr double kRotateButtonTurnSeconds = 0.31;
constexpr double kSolvedDelayMs = 700;
constexpr std::string_view kDoorKey = "open19door";
constexpr std::string_view kSlotKey = "slot";
constexpr std::string_view kRotateKey = "rot";

// Slot k -> the slots a piece in it may slide to, in the order they are tried.
const std::vector<std::vector<int>> kNeighbours = {{},     {2, 11}, {1, 3},   {2, 4}, {3, 5, 14},
                                                   {4, 6}, {5, 7},  {6, 8},   {7, 9}, {8, 10},
                                                   {9},    {1, 12}, {11, 13}, {12},   {4, 10, 13}};

// The turntable moves, tried in this order: from slot, to slot, orientation, marker.
struct TurntableMove {
    int from;
    int to;
    int orientation;
    const char* marker;
};
constexpr std::array<TurntableMove, 6> kTurntableMoves = {{
    {4, kTurntable, 0, "m1"},
    {10, kTurntable, 90, "m2"},
    {13, kTurntable, -90, "m3"},
    {kTurntable, 4, 0, "m4"},
    {kTurntable, 10, 90, "m6"},
    {kTurntable, 13, -90, "m5"},
}};

// Where a piece on the turntable lies at each orientation.
struct TurntablePlace {
    int orientation;
    const char* marker;
};
constexpr std::array<TurntablePlace, 5> kTurntablePlaces = {
    {{0, "m1"}, {90, "m2"}, {-90, "m3"}, {180, "m7"}, {-180, "m7"}}};

// The solution: slot kSolutionSlots[j] holds piece j + 1.
constexpr std::array<int, RotationPuzzle::kPieces> kSolutionSlots = {1, 10, 7, 13, 9, 11, 8, 12};

bool isOccupied(const rt::DisplayObject& slotObject) {
    return slotObject.flag("hitted");
}
int slotNumber(const rt::DisplayObject& slotObject) {
    return static_cast<int>(slotObject.number("num"));
}

}  // namespace

RotationPuzzle::RotationPuzzle(rt::Runtime& runtime, const rt::Symbol& symbol, MyVar& state)
    : rt::Clip(runtime, symbol), state_(state) {
    addFrameScript(1, [this] { doorFrame(); });
    addFrameScript(kIconsFrame, [this] { iconsFrame(); });
    addFrameScript(kPuzzleFrame, [this] { puzzleFrame(); });
    addFrameScript(kSolvedAnimationFrame, [this] { lockInput(this->runtime()); });
    addFrameScript(kUnlockFrame, [this] { unlockInput(this->runtime()); });
    addFrameScript(kMagnetFrame, [this] { magnetFrame(); });
}

kit::ClipNeeds RotationPuzzle::needs() {
    kit::ClipNeeds needs{"Symbol82_489",
                         kMagnetFrame,
                         {"a2", "a3", "a4", "a5"},
                         {std::string(kDoorKey), "icon1", "icon2", "rot", "hit14.dd", "magnet1"}};
    for (int k = 1; k <= kSlots; ++k) needs.children.push_back("hit" + std::to_string(k) + ".dd");
    for (int k = 1; k <= kPieces; ++k) needs.children.push_back("s" + std::to_string(k));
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
    if (auto icon = childByName("icon1")) icon->setVisible(first);
    if (auto icon = childByName("icon2")) icon->setVisible(second);
}

void RotationPuzzle::puzzleFrame() {
    stop();
    setUpWorkingFields();
    if (state_.SwapDone) {
        gotoAndStop("a5");
        return;
    }
    unlockInput(runtime());
    startPuzzle();
}

void RotationPuzzle::magnetFrame() {
    stop();
    static const kit::PickUp magnet{
        .instance = "magnet1", .item = 53, .taken = "MagnetTakeArr[1]", .alsoSet = {"FrmArr[37]"}};
    kit::pickUpStep(*this, state_, magnet);
}

void RotationPuzzle::setUpWorkingFields() {
    hitArray.assign(kSlots + 1, false);
    for (int k = 1; k <= kPieces; ++k) hitArray[static_cast<std::size_t>(k)] = true;
    possibleArr = kNeighbours;
    angleArr = {0};
    angleGoArr = {0};
    angleRotArr = {0};
    angleMovArr = {""};
    for (const TurntableMove& move : kTurntableMoves) {
        angleArr.push_back(move.from);
        angleGoArr.push_back(move.to);
        angleRotArr.push_back(move.orientation);
        angleMovArr.emplace_back(move.marker);
    }
    hitTestArr = {0};
    hitTestPosArr = {0};
    for (int j = 1; j <= kPieces; ++j) {
        hitTestArr.push_back(kSolutionSlots[static_cast<std::size_t>(j - 1)]);
        hitTestPosArr.push_back(j);
    }
    clickCount = 0;
    firstclipMc.reset();
    secondclipMc.reset();
    clipMc.reset();
    moveClipMc.reset();
    tempArr.clear();
    pathFound = false;
    rotClipMc.reset();
    hitCount = 0;
}

void RotationPuzzle::startPuzzle() {
    if (auto turntable = Clip::clip("hit14")) turntable->gotoAndStop(kEmptyTurntableFrame);
    for (int k = 1; k <= kPieces; ++k) {
        if (auto p = piece(k)) p->vars()["num"] = static_cast<double>(k);
    }
    for (int k = 1; k <= kSlots; ++k) {
        auto s = slot(k);
        if (!s) continue;
        s->vars()["hitted"] = static_cast<bool>(hitArray[static_cast<std::size_t>(k)]);
        s->vars()["num"] = static_cast<double>(k);
        rt::Handle<rt::DisplayObject> handle(s);
        armTap(*s, std::string(kSlotKey), [this, handle] {
            if (auto tapped = handle.lock()) slotTapped(tapped);
        });
    }
    if (auto button = childByName("rot")) {
        armTap(*button, std::string(kRotateKey), [this] { quarterTurn(); });
    }
}

std::shared_ptr<rt::DisplayObject> RotationPuzzle::slot(int k) const {
    return childByName("hit" + std::to_string(k));
}

std::shared_ptr<rt::DisplayObject> RotationPuzzle::piece(int k) const {
    return childByName("s" + std::to_string(k));
}

std::shared_ptr<rt::DisplayObject> RotationPuzzle::pieceOn(
    const rt::DisplayObject& slotObject) const {
    auto marker = slotObject.childByName("dd");
    if (!marker) return nullptr;
    for (int k = 1; k <= kPieces; ++k) {
        auto p = piece(k);
        if (p && p->overlapsShape(*marker)) return p;
    }
    return nullptr;
}

int RotationPuzzle::orientation() const {
    auto button = childByName("rot");
    return button ? static_cast<int>(std::lround(button->rotation())) : 0;
}

void RotationPuzzle::slotTapped(const std::shared_ptr<rt::DisplayObject>& tapped) {
    if (auto root = Ads::of(runtime())) root->playSound("numtext");
    ++clickCount;
    clipMc = tapped;
    if (clickCount == 1) {
        firstTap(tapped);
    } else if (clickCount == 2) {
        secondTap(tapped);
    }
}

void RotationPuzzle::firstTap(const std::shared_ptr<rt::DisplayObject>& tapped) {
    if (!isOccupied(*tapped)) {
        clickCount = 0;
        return;
    }
    firstclipMc = tapped;
    tempArr = possibleArr[static_cast<std::size_t>(slotNumber(*tapped))];
    if (auto selected = pieceOn(*tapped)) {
        moveClipMc = selected;
        selected->setGlow(true);
    }
}

void RotationPuzzle::secondTap(const std::shared_ptr<rt::DisplayObject>& tapped) {
    secondclipMc = tapped;
    auto first = firstclipMc.lock();
    auto selected = moveClipMc.lock();
    if (first && selected && !isOccupied(*tapped)) {
        pathFound = startTurntableMove(*first, *tapped, *selected) ||
                    startSlide(*first, *tapped, *selected);
    }
    if (!pathFound) cleanup();
}

bool RotationPuzzle::startTurntableMove(rt::DisplayObject& first, rt::DisplayObject& second,
                                        rt::DisplayObject& selected) {
    const int from = slotNumber(first);
    const int to = slotNumber(second);
    const int turn = orientation();
    for (std::size_t row = 1; row < angleArr.size(); ++row) {
        if (angleArr[row] != from || angleGoArr[row] != to || angleRotArr[row] != turn) continue;
        auto marker = childByName(angleMovArr[row]);
        if (!marker) return false;
        selected.setRotation(from == kTurntable ? 0 : turn);
        movePiece(first, second, selected.shared_from_this(), {marker->x(), marker->y()});
        return true;
    }
    return false;
}

bool RotationPuzzle::startSlide(rt::DisplayObject& first, rt::DisplayObject& second,
                                rt::DisplayObject& selected) {
    if (std::find(tempArr.begin(), tempArr.end(), slotNumber(second)) == tempArr.end()) {
        return false;
    }
    movePiece(first, second, selected.shared_from_this(), {second.x(), second.y()});
    return true;
}

void RotationPuzzle::movePiece(rt::DisplayObject& first, rt::DisplayObject& second,
                               const std::shared_ptr<rt::DisplayObject>& selected, rt::Point to) {
    lockInput(runtime());
    first.vars()["hitted"] = false;
    second.vars()["hitted"] = true;
    runtime().tweens().to(selected, kSlideSeconds, {.x = to.x, .y = to.y}, rt::Ease::QuadOut,
                          [this] { cleanup(); });
}

void RotationPuzzle::cleanup() {
    unlockInput(runtime());
    clickCount = 0;
    firstclipMc.reset();
    secondclipMc.reset();
    clipMc.reset();
    if (auto selected = moveClipMc.lock()) selected->setGlow(false);
    moveClipMc.reset();
    pathFound = false;
    winTest();
}

void RotationPuzzle::quarterTurn() {
    auto turntable = Clip::clip("hit14");
    auto button = childByName("rot");
    if (!turntable || !button) return;
    lockInput(runtime());
    rotClipMc.reset();
    if (isOccupied(*turntable)) {
        if (auto onTurntable = pieceOn(*turntable)) {
            rotClipMc = onTurntable;
            onTurntable->setVisible(false);
            turntable->gotoAndStop(static_cast<int>(onTurntable->number("num")));
        }
    }
    runtime().tweens().to(turntable, kTurntableTurnSeconds,
                          {.rotation = turntable->rotation() + 90});
    runtime().tweens().to(button, kRotateButtonTurnSeconds, {.rotation = button->rotation() + 90},
                          rt::Ease::QuadOut, [this] { quarterTurnEnded(); });
}

void RotationPuzzle::quarterTurnEnded() {
    unlockInput(runtime());
    cleanup();
    auto turntable = Clip::clip("hit14");
    auto turned = rotClipMc.lock();
    if (turntable && turned && isOccupied(*turntable)) {
        const int turn = orientation();
        for (const TurntablePlace& place : kTurntablePlaces) {
            if (place.orientation != turn) continue;
            if (auto marker = childByName(place.marker)) {
                turned->setPosition(marker->x(), marker->y());
            }
        }
        turned->setRotation(turn);
        turned->setVisible(true);
        turntable->gotoAndStop(kEmptyTurntableFrame);
    }
    winTest();
}

void RotationPuzzle::winTest() {
    for (std::size_t j = 1; j < hitTestArr.size(); ++j) {
        auto target = slot(hitTestArr[j]);
        auto p = piece(hitTestPosArr[j]);
        auto marker = target ? target->childByName("dd") : nullptr;
        if (p && marker && p->overlapsShape(*marker)) ++hitCount;
    }
    // A count left at 8 by a solve makes any later test miss, so the board solves once.
    if (hitCount == kPieces) {
        solved();
    } else {
        hitCount = 0;
    }
}

void RotationPuzzle::solved() {
    lockInput(runtime());
    state_.SwapDone = true;
    if (auto button = childByName("rot")) disarmTap(*button, kRotateKey);
    for (int k = 1; k <= kSlots; ++k) {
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
    if (auto box = clip("box")) {
        box->gotoAndStop(2);
        if (state_.MagnetTakeArr.is(1)) {
            if (auto magnet = box->childByName("magnet1")) magnet->setVisible(false);
        }
    }
}

}  // namespace game
