// A press on an item in the bar, the drag of its picture and the end of the drop. Releases
// within 100 ms of a resolved drop are ignored.
#include "game/inventory/drag_session.hpp"

#include <string>
#include <utility>

#include "game/inventory/examinable_items.hpp"
#include "game/inventory/inventory.hpp"
#include "game/shell/root_children.hpp"
#include "game/state/counted_parts.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr rt::Point kPanelOpen{0, 0};
constexpr rt::Point kPanelClosed{900, 0};
constexpr double kDropGuardMs = 100;
constexpr double kReturnSeconds = 0.3;
constexpr double kProxyAwayX = 1500;
// The stage's release listener that resolves a drop: hitfunscheck.
constexpr std::string_view kReleaseKey = "hitfunscheck";

// The result is null both when the object is gone and when it is not a Clip, so callers test it
// before use.
std::shared_ptr<rt::Clip> clipOf(const rt::Handle<rt::DisplayObject>& handle) {
    return std::dynamic_pointer_cast<rt::Clip>(handle.lock());
}

}  // namespace

// The session keeps references to all but the resolver, so what they refer to has to outlive it.
DragSession::DragSession(rt::Clip& root, DragFields& fields, const MyVar& state,
                         const SoundEffects& sounds, InputLock& input, Inventory& inventory,
                         UseRuleResolver applyUseRule)
    : root_(root),
      fields_(fields),
      state_(state),
      sounds_(sounds),
      input_(input),
      inventory_(inventory),
      applyUseRule_(std::move(applyUseRule)) {}

void DragSession::press(const rt::TouchEvent& event) {
    sounds_.play("Button");
    // Set while an item is held, this flag turns away a second press. It is raised only after the
    // three lookups succeed, so an early return cannot leave it set.
    if (fields_.coomonboo) return;
    auto pressed = std::dynamic_pointer_cast<rt::Clip>(event.currentTarget);
    auto proxy = root_.child<rt::Clip>(root::called);
    auto panel = root_.child<rt::Clip>(root::panel);
    if (!pressed || !proxy || !panel) return;
    fields_.coomonboo = true;
    // This must come before the examine test, because hold() sets the `ans` that examineFrame and
    // countedItem read below.
    hold(pressed, proxy);
    rt::Stage& stage = root_.runtime().stage();
    const rt::Point pointer = stage.pointer();
    fields_.valx = pointer.x;
    fields_.valy = pointer.y;

    if (const auto frame = examineFrame(fields_.ans)) {
        // Frame 1 is the closed panel's frame. Item 18 has frame 3, so it is examined while the
        // panel is at 1 or 3; with the panel at 4, showing item 41, it is lifted and dragged
        // instead.
        if (panel->currentFrame() == 1 || panel->currentFrame() == *frame) {
            fields_.DragClip = true;
            pressed->gotoAndStop(1);
            panel->setPosition(kPanelOpen.x, kPanelOpen.y);
            panel->gotoAndStop(*frame);
            fields_.coomonboo = false;
            return;
        }
    }

    if (const CountedItem* counted = countedItem(fields_.ans)) {
        const int& held = state_.*counted->count;
        if (held >= 1) {
            inventory_.liftPart(*counted);
            // `held` is a reference, so this reads the count after liftPart has lowered it: from 3
            // parts it is 2 and the icon stays at frame 1, from 1 part it is 0 and the icon goes
            // to frame 2.
            pressed->gotoAndStop(held <= 0 ? 2 : 1);
        }
    } else {
        pressed->gotoAndStop(2);
    }
    stage.setPointerVisible(false);
    proxy->setAlpha(1);
    stage.startDrag(proxy);
    stage.addReleaseListener(std::string(kReleaseKey), [this](rt::Point) { release(); });
}

void DragSession::hold(const rt::ClipPtr& pressed, const rt::ClipPtr& proxy) {
    // The id is whatever follows the first two characters, so "md17" gives 17. std::stoi throws if
    // no number stands there.
    fields_.ans = std::stoi(pressed->name().substr(2));
    anothermov = pressed;
    dummymovieclip = proxy;
    proxy->vars()["id"] = pressed->number("id");
    proxy->gotoAndStop(fields_.ans);
}

void DragSession::closePanel() {
    sounds_.play("Button");
    inventory_.restIcons();
    fields_.DragClip = false;
    auto panel = root_.child<rt::Clip>(root::panel);
    if (panel) panel->setPosition(kPanelClosed.x, kPanelClosed.y);
    if (auto pressed = clipOf(anothermov)) pressed->gotoAndStop(1);
    // Back at frame 1, the panel can open on whichever examinable item is pressed next.
    if (panel) panel->gotoAndStop(1);
}

void DragSession::release() {
    if (fields_.abcdefgh) return;
    // When a rule takes the drop, nothing more is done here: ending the drag is left to the rule's
    // side, for which consume() exists.
    if (auto proxy = dummymovieclip.lock(); proxy && applyUseRule_(*proxy)) return;
    failDrop();
}

void DragSession::failDrop() {
    if (const CountedItem* counted = countedItem(fields_.ans)) inventory_.giveBackPart(*counted);
    sounds_.play("Refused");
    flyBack();
    fields_.abcdefgh = true;
    root_.delay(kDropGuardMs, [this] { endDropGuard(); });
}

// Call this only while dropPending() holds, as BarControls::moveSwipe does; otherwise a counted
// item would gain a part that was never lifted.
void DragSession::putBackLiftedItem() {
    if (const CountedItem* counted = countedItem(fields_.ans)) inventory_.giveBackPart(*counted);
    endStageDrag();
    if (auto proxy = root_.childByName(root::called)) proxy->setX(kProxyAwayX);
    if (auto pressed = clipOf(anothermov)) pressed->gotoAndStop(1);
    fields_.coomonboo = false;
}

void DragSession::endStageDrag() {
    rt::Stage& stage = root_.runtime().stage();
    stage.setPointerVisible(true);
    stage.stopDrag();
    stage.removeReleaseListener(kReleaseKey);
}

// The listener itself is the record of a lifted item: press() adds it only on the drag path, and
// whatever ends the drag removes it.
bool DragSession::dropPending() const {
    return root_.runtime().stage().hasReleaseListener(kReleaseKey);
}

void DragSession::stopResolvingDrops() {
    root_.runtime().stage().removeReleaseListener(kReleaseKey);
}

void DragSession::consume() {
    rt::Stage& stage = root_.runtime().stage();
    stage.setPointerVisible(true);
    if (auto proxy = root_.childByName(root::called)) proxy->setX(kProxyAwayX);
    stage.stopDrag();
    auto pressed = clipOf(anothermov);
    if (pressed) pressed->gotoAndStop(1);
    stage.removeReleaseListener(kReleaseKey);
    fields_.coomonboo = false;
    // Removal comes before layOut(), which places the items by the list as it then stands.
    if (pressed) inventory_.remove(*pressed);
    inventory_.layOut();
}

void DragSession::flyBack() {
    input_.lock();
    endStageDrag();
    if (auto proxy = root_.childByName(root::called)) {
        // The target is the pointer's position saved by press(), not the slot's own. The flight
        // takes 0.3 s, so the 100 ms drop guard ends before it lands.
        root_.runtime().tweens().to(proxy, kReturnSeconds, {.x = fields_.valx, .y = fields_.valy},
                                    rt::Ease::SineIn, [this] { showItems(); });
    }
    fields_.coomonboo = false;
}

void DragSession::showItems() {
    input_.unlock();
    if (auto pressed = clipOf(anothermov)) pressed->gotoAndStop(1);
    if (auto proxy = root_.childByName(root::called)) proxy->setX(kProxyAwayX);
    inventory_.showAll();
}

void DragSession::endDropGuard() {
    fields_.abcdefgh = false;
}

}  // namespace game
