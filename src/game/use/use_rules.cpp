// Testing the use rules against a drop, and applying the one that holds.
#include "game/use/use_rules.hpp"

#include "game/shell/ads.hpp"
#include "game/shell/root_children.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

// Shared by both delayed calls in apply, so the pair check and boolabcdstru fall due after the
// same wait.
constexpr double kDelayMs = 100;

// The clip a rule acts on, when the screen shows the rule's place; else nothing.
rt::ClipPtr targetOf(Ads& root, const UseRule& rule) {
    if (const auto* panel = std::get_if<InPanel>(&rule.place)) {
        auto shown = root.child<rt::Clip>(root::panel);
        if (!shown || shown->currentFrame() != panel->frame) return nullptr;
        return shown->clip("box1");
    }
    // Panel rules have returned by now, so a set DragClip rules out the view and ladder places but
    // not the panel.
    if (root.DragClip) return nullptr;
    if (const auto* view = std::get_if<InView>(&rule.place)) {
        // Locking MClip keeps the view alive for the rest of the call, and gives null when no view
        // is open.
        auto open = root.MClip.lock();
        if (root.currentLabel() != view->scene || !open) return nullptr;
        if (open->name() != "mv" + std::to_string(view->view)) return nullptr;
        // A view clip waiting at a label is tested on it, not on its close-up frame.
        const bool labelled = view->viewClip && !rule.label.empty();
        if (!labelled && open->currentFrame() != 2) return nullptr;
        return view->viewClip ? open : open->clip("box1");
    }
    if (root.currentLabel() != "main") return nullptr;
    auto view = std::dynamic_pointer_cast<rt::Clip>(root.findPath("Clip1.mv6"));
    if (!view || view->currentFrame() != 1) return nullptr;
    return view->clip("ladder");
}

// An empty rule label skips the label test, and a target without its hit area counts as a miss.
// The state condition comes last, once item, place and overlap agree.
bool holds(Ads& root, const UseRule& rule, const rt::DisplayObject& proxy) {
    if (static_cast<int>(proxy.number("id")) != rule.item) return false;
    auto target = targetOf(root, rule);
    if (!target) return false;
    if (!rule.label.empty() && target->currentLabel() != rule.label) return false;
    auto hitArea = target->childByName("mchit1");
    if (!hitArea || !proxy.stageBounds().intersects(hitArea->stageBounds())) return false;
    return rule.stillToDo.holds(root.state());
}

// Expects that holds has just returned true for this rule: the target is looked up again and used
// by the Play and StopAt branches without a null test.
void apply(Ads& root, const UseRule& rule) {
    auto target = targetOf(root, rule);
    // Counted parts leave early, so the rule's flags, closesView and the delayed calls below do
    // not apply to them.
    if (const auto* part = std::get_if<PlacePart>(&rule.then)) {
        if (!root.placeCountedPart(part->item, target)) root.failDrop();
        return;
    }
    for (const FlagRef& flag : rule.sets) flag.set(root.state());
    if (rule.closesView) {
        root.state().downPressed = false;
        root.state().TopCount = 0;
    }
    root.coomonremo();
    root.abcdefgh = true;
    if (const auto* play = std::get_if<Play>(&rule.then)) {
        target->gotoAndPlay(play->label);
    } else if (const auto* stop = std::get_if<StopAt>(&rule.then)) {
        target->gotoAndStop(stop->label);
    } else {
        const auto& show = std::get<ShowPart>(rule.then);
        if (auto shown = target->childByName(show.child)) shown->setVisible(true);
        // The closure keeps the check's name as a view and root by reference, so both the name's
        // text and root must outlive the delay.
        root.delay(kDelayMs, [&root, check = show.pairCheck] { runPairCheck(root, check); });
    }
    root.delay(kDelayMs, [&root] { root.boolabcdstru(); });
}

}  // namespace

// Returns true once a rule holds, even if apply then ends in failDrop; later rules are not tried.
bool applyFirstUseRule(Ads& root, const rt::DisplayObject& dropped,
                       std::span<const UseRule> rules) {
    for (const UseRule& rule : rules) {
        if (!holds(root, rule, dropped)) continue;
        apply(root, rule);
        return true;
    }
    return false;
}

}  // namespace game
