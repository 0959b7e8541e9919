// Counted items: one bar entry whose counter shows how many parts are held. A further part
// taken grows and shrinks at the screen centre instead of flying in; lifting a part for a drag
// takes it off the counter and a failed drop gives it back.
#include "game/inventory/inventory.hpp"
#include "game/shell/ads.hpp"
#include "game/shell/root_children.hpp"
#include "runtime/runtime.hpp"
#include "runtime/sequence.hpp"

namespace game {
namespace {

constexpr rt::Point kZoomPoint{400, 250};
constexpr double kParkedX = -500;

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

void Inventory::showPartCount(const CountedItem& item) {
    input_.unlock();
    auto text = root_.findPath("pannals.content.md" + std::to_string(item.id) + ".bb.txt.stext");
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(text)) {
        field->setVisible(true);
        field->setText(std::to_string(state_.*item.count));
    }
}

void Inventory::zoomInPart(const CountedItem& item) {
    sounds_.play("Button");
    input_.lock();
    auto proxy = root_.child<rt::Clip>(root::called);
    if (!proxy) return;
    proxy->setPosition(kZoomPoint.x, kZoomPoint.y);
    proxy->setAlpha(1);
    proxy->gotoAndStop(item.id);
    // At the end the zoomed picture is parked out of sight and the counter shown
    // (PieceStartTween2 and its kin).
    rt::Sequence(proxy)
        .tween(0.5, {.scaleX = 2, .scaleY = 2})
        .tween(0.3, {.scaleX = 1, .scaleY = 1})
        .call([this, &item] {
            if (auto parked = root_.childByName(root::called)) parked->setX(kParkedX);
            showPartCount(item);
        })
        .start();
}

void Inventory::liftPart(const CountedItem& item) {
    --(state_.*item.count);
    setIconFrame(item.id, 2);
    showPartCount(item);
}

void Inventory::giveBackPart(const CountedItem& item) {
    ++(state_.*item.count);
    setIconFrame(item.id, 1);
    showPartCount(item);
}

void Ads::PtextFun() {
    showPartCount(pieces());
}
void Ads::StextFun() {
    showPartCount(sticks());
}
void Ads::LtextFun() {
    showPartCount(ladderRopes());
}

void Ads::ResumeTextFun() {
    PtextFun();
    StextFun();
    LtextFun();
}

}  // namespace game
