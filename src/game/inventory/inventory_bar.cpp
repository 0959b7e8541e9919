// The inventory bar: item clips in their slots, their resting look, their arming, the part
// counters of the counted items, and the disarming at the end of the game.
#include "game/inventory/counted_items.hpp"
#include "game/item_ids.hpp"
#include "game/rooms/scene_table.hpp"
#include "game/shell/ads.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

std::string itemName(int id) {
    return "md" + std::to_string(id);
}

}  // namespace

void Ads::RemFun() {
    auto content = findPath("pannals.content");
    if (!content) return;
    for (int id = 1; id <= total; ++id) {
        if (auto item = content->child<rt::Clip>(itemName(id))) item->gotoAndStop(1);
    }
}

void Ads::setIconFrame(int id, int frame) {
    auto icon =
        std::dynamic_pointer_cast<rt::Clip>(findPath("pannals.content." + itemName(id) + ".bb"));
    if (icon) icon->gotoAndStop(frame);
}

void Ads::layOutBar() {
    auto content = findPath("pannals.content");
    if (!content) return;
    for (std::size_t k = 0; k < array.size(); ++k) {
        auto item = content->childByName(itemName(array[k]));
        auto slot = content->childByName("nn" + std::to_string(k));
        if (item && slot) item->setPosition(slot->x(), slot->y());
    }
    barView_.refresh(static_cast<int>(array.size()));
}

void Ads::inventrys() {
    auto content = findPath("pannals.content");
    if (!content) return;
    for (int id = 1; id <= total; ++id) {
        if (auto item = content->childByName(itemName(id))) {
            item->vars()["id"] = static_cast<double>(id);
            item->setButtonLook(true);
            item->addTouchListener(rt::TouchKind::Press, "pannalscontentclicks",
                                   [this](const rt::TouchEvent& e) { pannalscontentclicks(e); });
        }
    }
    if (auto close = findPath("panel.btn")) {
        close->setButtonLook(true);
        close->addTouchListener(rt::TouchKind::Press, "btncloserfuns",
                                [this](const rt::TouchEvent&) { btncloserfuns(); });
    }
    barView_.attach(childByName("pannals"));
    barView_.refresh(itemCount());
    barControls_.arm(*this);
}

void Ads::PtextFun() {
    showPartCount(*this, *countedItem(item::piece));
}
void Ads::StextFun() {
    showPartCount(*this, *countedItem(item::stick));
}
void Ads::LtextFun() {
    showPartCount(*this, *countedItem(item::ladderrope));
}

void Ads::ResumeTextFun() {
    PtextFun();
    StextFun();
    LtextFun();
}

void Ads::allremovedfuns() {
    if (gid) gid->stop();
    for (std::string_view name : kNavigationButtons) {
        if (auto button = childByName(name)) {
            button->removeTouchListener(rt::TouchKind::Press, std::string(name) + "Fun");
        }
    }
    if (auto pause = childByName("mute_btn"))
        pause->removeTouchListener(rt::TouchKind::Press, "mutefun");
    if (auto content = findPath("pannals.content")) {
        for (int id = 1; id <= total; ++id) {
            if (auto item = content->childByName(itemName(id))) {
                item->setButtonLook(false);
                item->removeTouchListener(rt::TouchKind::Press, "pannalscontentclicks");
            }
        }
    }
    runtime().stage().removeReleaseListener("hitfunscheck");
}

}  // namespace game
