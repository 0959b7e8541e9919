// A release during a drag: the first use rule that holds is applied, or the item flies back to
// where it was pressed. Releases within 100 ms of a resolved one are ignored.
#include <algorithm>

#include "game/inventory/counted_items.hpp"
#include "game/shell/ads.hpp"
#include "game/use/use_rules.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr double kDropGuardMs = 100;
constexpr double kReturnSeconds = 0.3;
constexpr double kProxyAwayX = 1500;
constexpr double kConsumedItemX = -500;

}  // namespace

// The abcdefgh guard is raised by failDrop and by placeCountedPart and lowered by boolabcdstru 100
// ms later, so a second release in that time neither applies a rule nor fails the drop again.
void Ads::hitfunscheck() {
    if (abcdefgh) return;
    if (applyFirstUseRule(*this)) return;
    failDrop();
}

// The part goes back to its count before the flight starts, so the state is already right while
// the proxy is still moving. An id that is no counted item skips that step.
void Ads::failDrop() {
    if (const CountedItem* counted = countedItem(ans)) giveBackPart(*this, *counted);
    playSound("Refused");
    allhidefun();
    abcdefgh = true;
    delay(kDropGuardMs, [this] { boolabcdstru(); });
}

// Ends a drag at once: no sound, no flight and no guard, unlike failDrop. The pressed clip returns
// to frame 1 here because showobjects will not run.
void Ads::putBackLiftedItem() {
    if (const CountedItem* counted = countedItem(ans)) giveBackPart(*this, *counted);
    endStageDrag();
    if (auto proxy = childByName("called")) proxy->setX(kProxyAwayX);
    if (auto pressed = std::dynamic_pointer_cast<rt::Clip>(anothermov.lock())) {
        pressed->gotoAndStop(1);
    }
    coomonboo = false;
}

void Ads::endStageDrag() {
    rt::Stage& stage = runtime().stage();
    stage.setPointerVisible(true);
    stage.stopDrag();
    stage.removeReleaseListener("hitfunscheck");
}

// The used item leaves for good. Its id must be out of the list before layOutBar, which would
// otherwise lay out the bar with it. If the pressed clip is gone, the list stays as it is.
void Ads::coomonremo() {
    rt::Stage& stage = runtime().stage();
    stage.setPointerVisible(true);
    if (auto proxy = childByName("called")) proxy->setX(kProxyAwayX);
    stage.stopDrag();
    auto pressed = std::dynamic_pointer_cast<rt::Clip>(anothermov.lock());
    if (pressed) pressed->gotoAndStop(1);
    stage.removeReleaseListener("hitfunscheck");
    coomonboo = false;
    if (pressed) {
        std::erase(array, static_cast<int>(pressed->number("id")));
        pressed->setX(kConsumedItemX);
    }
    layOutBar();
}

// Input stays off during the 0.3 s flight to (valx, valy); showobjects turns it on again when the
// tween ends.
void Ads::allhidefun() {
    DisabledFunc();
    endStageDrag();
    if (auto proxy = childByName("called")) {
        runtime().tweens().to(proxy, kReturnSeconds, {.x = valx, .y = valy}, rt::Ease::SineIn,
                              [this] { showobjects(); });
    }
    coomonboo = false;
}

void Ads::showobjects() {
    EnabledFunc();
    if (auto pressed = std::dynamic_pointer_cast<rt::Clip>(anothermov.lock())) {
        pressed->gotoAndStop(1);
    }
    if (auto proxy = childByName("called")) proxy->setX(kProxyAwayX);
    if (auto content = findPath("pannals.content")) {
        for (int id = 1; id <= total; ++id) {
            if (auto item = content->childByName("md" + std::to_string(id))) item->setVisible(true);
        }
    }
}

void Ads::boolabcdstru() {
    abcdefgh = false;
}

}  // namespace game
