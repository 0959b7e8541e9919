// Counted items: one bar entry whose counter shows how many parts are held. A further part
// taken grows and shrinks at the screen centre instead of flying in; lifting a part for a drag
// takes it off the counter and a failed drop gives it back.
#include "game/inventory/counted_items.hpp"

#include <algorithm>

#include "game/shell/ads.hpp"
#include "runtime/runtime.hpp"
#include "runtime/sequence.hpp"

namespace game {
namespace {

constexpr rt::Point kZoomPoint{400, 250};
constexpr double kParkedX = -500;

// The short zoom of a further part (PieceStartFun1 and its kin): the picture grows at the
// centre, shrinks back and vanishes (PieceStartTween2).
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
    --(root.state().*item.count);
    root.setIconFrame(item.id, 2);
    (root.*item.showCount)();
}

void countBack(Ads& root, const CountedItem& item) {
    ++(root.state().*item.count);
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
        {.id = 17,
         .count = &MyVar::PieceCount,
         .hitCount = &MyVar::PieceHitCount,
         .takeArr = &MyVar::PieceTakeArr,
         .hitArr = &MyVar::PieceHitArr,
         .parts = 3,
         .done = &MyVar::Pieces_hitted,
         .partPrefix = "piece",
         .showCount = &Ads::PtextFun,
         .countOut = &Ads::PieceCountFun1,
         .countBack = &Ads::PieceCountFun2,
         .zoomIn = &Ads::PieceStartFun1,
         .takeCount = nullptr},
        {.id = 46,
         .count = &MyVar::StickCount,
         .hitCount = &MyVar::StickHitCount,
         .takeArr = &MyVar::StickTakeArr,
         .hitArr = &MyVar::StickHitArr,
         .parts = 2,
         .done = &MyVar::Sticks_hitted,
         .partPrefix = "stick",
         .showCount = &Ads::StextFun,
         .countOut = &Ads::StickCountFun1,
         .countBack = &Ads::StickCountFun2,
         .zoomIn = &Ads::StickStartFun1,
         .takeCount = nullptr},
        {.id = 60,
         .count = &MyVar::LadderRopeCount,
         .hitCount = &MyVar::LadderRopeHitCount,
         .takeArr = &MyVar::LadderRopeTakeArr,
         .hitArr = &MyVar::LadderRopeHitArr,
         .parts = 4,
         .done = &MyVar::Ladderropes_hitted,
         .partPrefix = "ladderrope",
         .showCount = &Ads::LtextFun,
         .countOut = &Ads::LadderRopeCountFun1,
         .countBack = &Ads::LadderRopeCountFun2,
         .zoomIn = &Ads::LadderRopeStartFun1,
         .takeCount = &MyVar::LadderRopeTakeCount},
    }};
    return items;
}

const CountedItem* countedItem(int id) {
    const auto& items = countedItems();
    const auto it = std::find_if(items.begin(), items.end(),
                                 [id](const CountedItem& item) { return item.id == id; });
    return it == items.end() ? nullptr : &*it;
}

int heldParts(const MyVar& state, const CountedItem& item) {
    return std::max(0, (state.*item.takeArr).count() - state.*item.hitCount);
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
