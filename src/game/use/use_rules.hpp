// The use rules: what a dropped item does, tested in order; the first that holds is applied.
#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "game/content_fault.hpp"
#include "game/state/flag_ref.hpp"
#include "runtime/display_object.hpp"
#include "runtime/symbol.hpp"

namespace game {

class Ads;

// Where a rule's drop must happen.
struct InPanel {
    int frame;  // the examine panel shows this frame; its content clip box1 is the target
};
struct InView {
    std::string_view scene;  // root label
    int view;                // mv<view> is the open close-up (MClip, on its frame 2)
    bool viewClip = false;   // the view clip itself is the target, not its content box1
};
struct AtLadder {};  // the ladder target of scene "main", with view mv6 closed
using Place = std::variant<InPanel, InView, AtLadder>;

// What follows once the item is consumed.
struct Play {
    std::string_view label;
};
struct StopAt {
    std::string_view label;
};
struct ShowPart {
    std::string_view child;      // made visible in the content clip
    std::string_view pairCheck;  // run 100 ms later: TubeFun, PumpFun, IconFun, CrowbarFun
};
struct PlacePart {
    int item;  // a counted item: one part is laid in the next free slot
};
using Effect = std::variant<Play, StopAt, ShowPart, PlacePart>;

struct UseRule {
    int number;
    int item;
    Place place;
    std::string_view label;  // the label the target must be at; "" for a view clip on frame 2
    Condition stillToDo;
    std::vector<FlagRef> sets;
    Effect then;
    bool closesView = false;  // a self-animating view: its close-up ends with the step
};

// The game's rules, R1..R63 in test order. Built (and their flags resolved) on first use.
std::span<const UseRule> useRules();

// Resolves every flag named by the rules, the pair checks and the tools, and the pair check
// each rule that shows a part names; throws std::invalid_argument naming the first unknown one.
// Run once at start-up.
void resolveUseTables();

// The pair check of that name moves its content on once both parts are in.
void runPairCheck(Ads& root, std::string_view name);

// The clip a rule's drop is tested against, as the content places it; null when it is not.
const rt::Symbol* useRuleTarget(const rt::SymbolLibrary& library, const Place& place);

// Every rule whose target, waiting label, hit area or played label the content lacks.
std::vector<ContentFault> useRuleFaults(const rt::SymbolLibrary& library);

// Tests `rules` in order against the dragged item's proxy `dropped` and applies the first that
// holds.
bool applyFirstUseRule(Ads& root, const rt::DisplayObject& dropped,
                       std::span<const UseRule> rules = useRules());

}  // namespace game
