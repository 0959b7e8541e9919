// Counted items: one bar entry whose counter shows how many parts are held. A further part
// taken grows and shrinks at the screen centre instead of flying in; lifting a part for a drag
// takes it off the counter and a failed drop gives it back.
#include "game/inventory/counted_items.hpp"

#include <algorithm>

#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"
#include "runtime/sequence.hpp"

namespace game {
namespace {

constexpr rt::Point kZoomPoint{400, 250};
constexpr double kParkedX = -500;

// The short zoom of a further part (PieceStartFun1 and its kin): the picture grows at the
// centre, shrinks back (PieceStartTween1) and vanishes (PieceStartTween2).
void zoomPart(Ads& root, const CountedItem& item, void (Ads::*vanish)()) {
    root.playSound("Button");
    root.DisabledFunc();
    auto proxy = root.child<rt::Clip>("called");
    if (!proxy) return;
    proxy->setPosition(kZoomPoint.x, kZoomPoint.y);
    proxy->setAlpha(1);
    proxy->gotoAndStop(item.id);
    rt::Sequence(proxy)
        .tween(0.5, {.scaleX = 2, .scaleY = 2})
        .tween(0.3, {.scaleX = 1, .scaleY = 1})
        .call([&root, vanish] { (root.*vanish)(); })
        .start();
}

void parkAndShow(Ads& root, const CountedItem& item) {
    if (auto proxy = root.childByName("called")) proxy->setX(kParkedX);
    (root.*item.showCount)();
}

void countOut(Ads& root, const CountedItem& item) {
    --*item.count;
    root.setIconFrame(item.id, 2);
    (root.*item.showCount)();
}

void countBack(Ads& root, const CountedItem& item) {
    ++*item.count;
    root.setIconFrame(item.id, 1);
    (root.*item.showCount)();
}

const CountedItem& pieces() {
    return countedItems()[0];
}
const CountedItem& sticks() {
    return countedItems()[1];
}
const CountedItem& ladderRopes() {
    return countedItems()[2];
}

}  // namespace

const std::array<CountedItem, 3>& countedItems() {
    static const std::array<CountedItem, 3> items = {{
        {17, &MyVar::PieceCount, &MyVar::PieceHitCount, &MyVar::PieceTakeArr, &MyVar::PieceHitArr,
         3, &MyVar::Pieces_hitted, "piece", &Ads::PtextFun, &Ads::PieceCountFun1,
         &Ads::PieceCountFun2, &Ads::PieceStartFun1, nullptr},
        {46, &MyVar::StickCount, &MyVar::StickHitCount, &MyVar::StickTakeArr, &MyVar::StickHitArr,
         2, &MyVar::Sticks_hitted, "stick", &Ads::StextFun, &Ads::StickCountFun1,
         &Ads::StickCountFun2, &Ads::StickStartFun1, nullptr},
        {60, &MyVar::LadderRopeCount, &MyVar::LadderRopeHitCount, &MyVar::LadderRopeTakeArr,
         &MyVar::LadderRopeHitArr, 4, &MyVar::Ladderropes_hitted, "ladderrope", &Ads::LtextFun,
         &Ads::LadderRopeCountFun1, &Ads::LadderRopeCountFun2, &Ads::LadderRopeStartFun1,
         &MyVar::LadderRopeTakeCount},
    }};
    return items;
}

const CountedItem* countedItem(int id) {
    const auto& items = countedItems();
    const auto it = std::find_if(items.begin(), items.end(),
                                 [id](const CountedItem& item) { return item.id == id; });
    return it == items.end() ? nullptr : &*it;
}

int heldParts(const CountedItem& item) {
    int taken = 0;
    for (int k = 1; k <= item.takeArr->size(); ++k) taken += item.takeArr->is(k) ? 1 : 0;
    return std::max(0, taken - *item.hitCount);
}

void Ads::PieceStartFun1() {
    zoomPart(*this, pieces(), &Ads::PieceStartTween2);
}
void Ads::PieceStartTween2() {
    parkAndShow(*this, pieces());
}
void Ads::PieceCountFun1() {
    countOut(*this, pieces());
}
void Ads::PieceCountFun2() {
    countBack(*this, pieces());
}

void Ads::StickStartFun1() {
    zoomPart(*this, sticks(), &Ads::StickStartTween2);
}
void Ads::StickStartTween2() {
    parkAndShow(*this, sticks());
}
void Ads::StickCountFun1() {
    countOut(*this, sticks());
}
void Ads::StickCountFun2() {
    countBack(*this, sticks());
}

void Ads::LadderRopeStartFun1() {
    zoomPart(*this, ladderRopes(), &Ads::LadderRopeStartTween2);
}
void Ads::LadderRopeStartTween2() {
    parkAndShow(*this, ladderRopes());
}
void Ads::LadderRopeCountFun1() {
    countOut(*this, ladderRopes());
}
void Ads::LadderRopeCountFun2() {
    countBack(*this, ladderRopes());
}

}  // namespace game
