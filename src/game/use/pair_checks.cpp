// Two-part targets: each part's rule shows it and, 100 ms later, the pair check moves the
// content on once both parts are in. A check acts only on its own view while that view is
// still open with its content waiting; closing the view (or leaving the game) within the
// 100 ms leaves nothing half done, since the content restores from the part flags and the
// completion flag is set whenever both parts are in.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/shell/ads.hpp"
#include "game/state/flag_ref.hpp"
#include "game/use/tools.hpp"
#include "game/use/use_rules.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

struct PairCheck {
    std::string_view name;          // TubeFun, PumpFun, ...
    int view;                       // mv<view>, whose content box1 takes the two parts
    std::string_view waitingLabel;  // where the content waits for them
    Condition bothIn;
    std::optional<FlagRef> complete;  // set once both parts are in
    bool lockInput;
    std::string_view label;  // where the content goes on
    bool play;               // play from it, or stop there
};

void run(Ads& root, const PairCheck& check) {
    if (!check.bothIn.holds(root.state())) return;
    if (check.complete) check.complete->set(root.state());
    auto view = root.MClip.lock();
    if (!view || view->name() != "mv" + std::to_string(check.view) || view->currentFrame() != 2) {
        return;
    }
    auto content = view->clip("box1");
    if (!content || content->currentLabel() != check.waitingLabel) return;
    if (check.lockInput) root.DisabledFunc();
    if (check.play) {
        content->gotoAndPlay(check.label);
    } else {
        content->gotoAndStop(check.label);
    }
}

const std::vector<PairCheck>& pairChecks() {
    static const std::vector<PairCheck> checks = {
        {.name = "TubeFun",
         .view = 1,
         .waitingLabel = "a5",
         .bothIn = "PetrolcanHitArr[3] & tube1_hitted",
         .complete = std::nullopt,
         .lockInput = true,
         .label = "a6",
         .play = true},
        {.name = "PumpFun",
         .view = 14,
         .waitingLabel = "a1",
         .bothIn = "BucketHitArr[1] & pump1_hitted",
         .complete = std::nullopt,
         .lockInput = true,
         .label = "a2",
         .play = false},
        {.name = "IconFun",
         .view = 37,
         .waitingLabel = "a2",
         .bothIn = "IconHitArr[1] & IconHitArr[2]",
         .complete = FlagRef("Icons_hitted"),
         .lockInput = true,
         .label = "a3",
         .play = false},
        {.name = "CrowbarFun",
         .view = 45,
         .waitingLabel = "a6",
         .bothIn = "CrowbarHitArr[1] & CrowbarHitArr[2]",
         .complete = FlagRef("Crowbars_hitted"),
         .lockInput = false,
         .label = "a7",
         .play = true},
    };
    return checks;
}

const PairCheck* pairCheckNamed(std::string_view name) {
    const auto& all = pairChecks();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [name](const PairCheck& check) { return check.name == name; });
    return it == all.end() ? nullptr : &*it;
}

}  // namespace

void resolveUseTables() {
    pairChecks();
    for (const UseRule& rule : useRules()) {
        const auto* show = std::get_if<ShowPart>(&rule.then);
        if (show && !pairCheckNamed(show->pairCheck)) {
            throw std::invalid_argument("use rule R" + std::to_string(rule.number) +
                                        ": no pair check " + std::string(show->pairCheck));
        }
    }
    tools();
}

void runPairCheck(Ads& root, std::string_view name) {
    if (const PairCheck* check = pairCheckNamed(name)) run(root, *check);
}

}  // namespace game
