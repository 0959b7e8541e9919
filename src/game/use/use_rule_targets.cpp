// Each use rule against the content: its target clip is placed where the rule looks for it,
// with the hit area (and the part a rule shows) on the frame where the clip waits for the drop;
// a scripted target rests on the rule's label and locks input where the rule plays it.
#include <algorithm>

#include "game/rooms/scene_table.hpp"
#include "game/scene/scene_clips.hpp"
#include "game/shell/root_children.hpp"
#include "game/use/use_rules.hpp"

namespace game {
namespace {

constexpr std::string_view kRootClass = "Ads";
constexpr std::string_view kHitArea = "mchit1";
// The frame of a view clip that shows box1, and also the frame a rule with no label is checked on.
constexpr int kViewOpenFrame = 2;

// Gives the symbol of the first placement that has the name and covers the frame, since one name
// can be placed several times over different frames. A null parent gives null, so calls can be
// nested and a break anywhere in the path comes out as null.
const rt::Symbol* placedSymbol(const rt::Symbol* parent, std::string_view name, int frame) {
    if (!parent) return nullptr;
    for (const rt::Placement& p : parent->children) {
        if (p.name == name && p.onFrame(frame)) return p.symbol;
    }
    return nullptr;
}

bool contains(const std::vector<int>& frames, int frame) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

}  // namespace

// Walks the paths that targetOf in use_rules.cpp takes at run time, but through the library's
// placements instead of the live clips. A path changed in one has to change in the other, or the
// check no longer matches the game.
const rt::Symbol* useRuleTarget(const rt::SymbolLibrary& library, const Place& place) {
    const auto rootIt = library.find(kRootClass);
    if (rootIt == library.end()) return nullptr;
    const rt::Symbol* root = rootIt->second.get();
    if (const auto* panel = std::get_if<InPanel>(&place)) {
        return placedSymbol(placedSymbol(root, root::panel, kFirstSceneFrame), "box1",
                            panel->frame);
    }
    if (const auto* view = std::get_if<InView>(&place)) {
        const SceneInfo* scene = sceneByLabel(view->scene);
        if (!scene) return nullptr;
        // For view 3 this looks for mv3 on frame 1 of the scene's clip; box1 is then sought on
        // frame 2 of mv3, unless the rule targets mv3 itself.
        const rt::Symbol* viewClip = placedSymbol(placedSymbol(root, scene->clip, scene->rootFrame),
                                                  "mv" + std::to_string(view->view), 1);
        return view->viewClip ? viewClip : placedSymbol(viewClip, "box1", kViewOpenFrame);
    }
    // Reached for AtLadder, the one alternative of Place not tested above.
    return placedSymbol(placedSymbol(placedSymbol(root, "Clip1", kFirstSceneFrame), "mv6", 1),
                        "ladder", 1);
}

std::vector<ContentFault> useRuleFaults(const rt::SymbolLibrary& library) {
    std::vector<ContentFault> faults;
    if (!library.contains(kRootClass)) return faults;  // the root's own needs report it
    const rt::Symbol& root = *library.find(kRootClass)->second;
    std::vector<kit::ClipNeeds> scripted = sceneClipNeeds();
    for (const UseRule& rule : useRules()) {
        const std::string ruleName = "R" + std::to_string(rule.number);
        const rt::Symbol* target = useRuleTarget(library, rule.place);
        if (!target) {
            faults.push_back(
                {root.file, root.name, ruleName, "the rule's target clip is not placed"});
            continue;
        }
        auto fault = [&](std::string name, const std::string& why) {
            faults.push_back({target->file, target->name, std::move(name), ruleName + ": " + why});
        };
        // A target with no entry in the scripted list skips the stop and lock checks below; its
        // labels must still exist.
        const auto needs = std::find_if(scripted.begin(), scripted.end(),
                                        [&](const auto& n) { return n.className == target->name; });
        // Stays 2 for a rule without a label. A label found on frame 7 makes it 7, and the hit
        // area and shown part are then looked for on frame 7.
        int waiting = kViewOpenFrame;
        if (!rule.label.empty()) {
            const auto resting = target->labelFrame(rule.label);
            if (!resting) {
                fault(std::string(rule.label), "no such label");
                // Without the label there is no frame to test the rest on, so the rule ends with
                // this one fault.
                continue;
            }
            waiting = *resting;
            if (needs != scripted.end() && !contains(needs->stopFrames, waiting)) {
                fault(std::string(rule.label), "the clip does not rest on this label");
            }
        }
        if (!placedSymbol(target, kHitArea, waiting)) {
            fault(std::string(kHitArea), "not placed on frame " + std::to_string(waiting));
        }
        if (const auto* show = std::get_if<ShowPart>(&rule.then)) {
            if (!placedSymbol(target, show->child, waiting)) {
                fault(std::string(show->child), "not placed on frame " + std::to_string(waiting));
            }
        }
        if (const auto* play = std::get_if<Play>(&rule.then)) {
            const auto first = target->labelFrame(play->label);
            if (!first) {
                fault(std::string(play->label), "no such label");
            } else if (needs != scripted.end() && !contains(needs->lockFrames, *first)) {
                fault(std::string(play->label), "the clip does not lock input on this label");
            }
        }
    }
    return faults;
}

}  // namespace game
