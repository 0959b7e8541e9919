// Counted items: one bar entry whose counter shows how many parts are held. A further part
// taken grows and shrinks at the screen centre instead of flying in; lifting a part for a drag
// takes it off the counter and a failed drop gives it back.
#include "game/inventory/counted_items.hpp"

#include "game/shell/ads.hpp"
#include "runtime/runtime.hpp"
#include "runtime/sequence.hpp"

namespace game {
namespace {

constexpr rt::Point kZoomPoint{400, 250};
constexpr double kParkedX = -500;

// The zoomed picture parked out of sight, and the counter shown (PieceStartTween2 and its kin).
void parkAndShow(Ads& root, const CountedItem& item) {
    if (auto proxy = root.childByName("called")) proxy->setX(kParkedX);
    showPartCount(root, item);
}

const CountedItem& pieces() {
    return *countedItem(17);
}
const CountedItem& sticks() {
    return *countedItem(46);
}
const CountedItem& ladderRopes() {
    return *countedItem(60);
}

}  // namespace

void showPartCount(Ads& root, const CountedItem& item) {
    root.EnabledFunc();
    auto text = root.findPath("pannals.content.md" + std::to_string(item.id) + ".bb.txt.stext");
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(text)) {
        field->setVisible(true);
        field->setText(std::to_string(root.state().*item.count));
    }
}

void zoomInPart(Ads& root, const CountedItem& item) {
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
        .call([&root, &item] { parkAndShow(root, item); })
        .start();
}

void liftPart(Ads& root, const CountedItem& item) {
    --(root.state().*item.count);
    root.setIconFrame(item.id, 2);
    showPartCount(root, item);
}

void giveBackPart(Ads& root, const CountedItem& item) {
    ++(root.state().*item.count);
    root.setIconFrame(item.id, 1);
    showPartCount(root, item);
}

void Ads::PtextFun() {
    showPartCount(*this, pieces());
}
void Ads::StextFun() {
    showPartCount(*this, sticks());
}
void Ads::LtextFun() {
    showPartCount(*this, ladderRopes());
}

void Ads::ResumeTextFun() {
    PtextFun();
    StextFun();
    LtextFun();
}

}  // namespace game
