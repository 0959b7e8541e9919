/*
 * Derives from a clip's script row what its symbol must contain, then checks those needs against a
 * symbol library. The first stage walks the frames and their steps and collects labels, children,
 * stop frames and icons without looking at the content. The second looks them up and reports each
 * mismatch as a fault, so one run can show many problems. The two stages share only the ClipNeeds
 * value, and an empty result means that none of the checks failed.
 */
#include "game/scene/kit/clip_needs.hpp"

#include <algorithm>

#include "game/state/overloaded.hpp"

namespace game::kit {
namespace {

// An empty label means the step names none, so nothing is required. emplace_back is needed because
// a string_view does not convert to std::string implicitly.
void addLabel(ClipNeeds& needs, std::string_view label) {
    if (!label.empty()) needs.labels.emplace_back(label);
}

// A label the clip goes to and rests on, which must sit on one of the row's stop frames.
void addStopLabel(ClipNeeds& needs, std::string_view label) {
    // The label enters both lists: labels proves that it exists, stopLabels that the clip rests
    // where it sits.
    addLabel(needs, label);
    if (!label.empty()) needs.stopLabels.emplace_back(label);
}

bool contains(const std::vector<int>& frames, int frame) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

// The symbol placed as `path` (names joined by dots) inside `from`, on any of its frames.
const rt::Symbol* placedSymbol(const rt::Symbol& from, std::string_view path, bool& found) {
    // For "md19.bb" the first name is "md19" and the rest is "bb". Without a dot, substr() returns
    // the whole path.
    const auto dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    for (const rt::Placement& p : from.children) {
        // One name may be placed several times with different symbols, so a placement that lacks
        // the deeper names does not end the search.
        if (p.name != first) continue;
        if (dot == std::string_view::npos) {
            // Success is reported apart from the pointer, because a placement may exist without a
            // symbol and then returns null although it was found.
            found = true;
            return p.symbol;
        }
        if (!p.symbol) continue;
        bool deeper = false;
        const rt::Symbol* s = placedSymbol(*p.symbol, path.substr(dot + 1), deeper);
        if (deeper) {
            found = true;
            return s;
        }
    }
    found = false;
    return nullptr;
}

// Looks only at direct children, so the caller passes the first name of a path.
bool placedOn(const rt::Symbol& from, std::string_view name, int frame) {
    return std::any_of(from.children.begin(), from.children.end(),
                       [&](const rt::Placement& p) { return p.name == name && p.onFrame(frame); });
}

}  // namespace

// Builds the needs from the row alone. Labels and children may be listed more than once when
// several steps name them, and each entry is then checked by itself.
ClipNeeds needsOf(const ClipRow& row) {
    ClipNeeds needs{std::string(row.className)};
    for (const FrameSteps& frame : row.frames) {
        needs.lastFrame = std::max(needs.lastFrame, frame.frame);
        // Tested before the frame is added, or each frame would count as its own duplicate. Frames
        // 3, 5, 3 record 3 as scripted twice.
        if (contains(needs.scriptedFrames, frame.frame)) needs.scriptedTwice.push_back(frame.frame);
        needs.scriptedFrames.push_back(frame.frame);
        // Ties the child to the frame whose steps use it, so it must be present there and not just
        // somewhere in the symbol.
        auto addChild = [&](std::string_view path) {
            needs.childrenOnFrames.push_back({std::string(path), frame.frame});
        };
        for (const Step& step : frame.steps) {
            // std::visit needs a handler for each kind of step, which is why kinds that require
            // nothing have empty ones. A new kind does not compile until it is given a handler
            // here.
            std::visit(Overloaded{
                           [&](const Stop&) { needs.stopFrames.push_back(frame.frame); },
                           [&](const GoIf& g) {
                               // When the clip plays on from the label, the label only has to
                               // exist. When it halts there, the label must also sit on a stop
                               // frame.
                               if (g.play) {
                                   addLabel(needs, g.label);
                               } else {
                                   addStopLabel(needs, g.label);
                               }
                           },
                           [&](const SetIcon& i) { needs.icons.push_back(i.item); },
                           [&](const ShowIf& s) { addChild(s.child); },
                           [&](const HideIf& h) { addChild(h.child); },
                           [&](const ChildAt& c) { addChild(c.child); },
                           [&](const Door& d) {
                               // The opened look is a resting place, while playFrom is only where
                               // playing starts. Door 2 needs a child named "open2door".
                               addStopLabel(needs, d.opened);
                               addLabel(needs, d.playFrom);
                               addChild("open" + std::to_string(d.k) + "door");
                           },
                           [&](const TapTo& t) {
                               addChild(t.instance);
                               addStopLabel(needs, t.label);
                           },
                           [&](const PickUp& p) {
                               addChild(p.instance);
                               addStopLabel(needs, p.takenLabel);
                               // The icon is optional, and only a pick-up that has one asks for an
                               // icon clip in the bar.
                               if (p.icon) needs.icons.push_back(p.icon->item);
                           },
                           [&](const Lock&) { needs.lockFrames.push_back(frame.frame); },
                           // These reach only the game state and the root clip.
                           [](const Unlock&) {},
                           [](const Call&) {},
                           [](const ArmViews&) {},
                           [](const Returns&) {},
                           [](const SetFlag&) {},
                           [](const Give&) {},
                       },
                       step);
        }
    }
    return needs;
}

// Returns at once when the symbol is missing, since every later check needs it. All other faults
// are collected and the checks go on.
std::vector<ContentFault> checkNeeds(const rt::SymbolLibrary& library, const ClipNeeds& needs) {
    std::vector<ContentFault> faults;
    const auto it = library.find(needs.className);
    if (it == library.end()) {
        faults.push_back({"", needs.className, "", "no symbol of that name"});
        return faults;
    }
    const rt::Symbol& symbol = *it->second;
    auto fault = [&](std::string name, std::string why) {
        faults.push_back({symbol.file, symbol.name, std::move(name), std::move(why)});
    };
    auto frameName = [](int frame) { return "frame " + std::to_string(frame); };
    // Only the highest scripted frame is compared, as the lower ones fit whenever it does.
    if (needs.lastFrame > symbol.frames) {
        fault(frameName(needs.lastFrame),
              "scripted, but the symbol has " + std::to_string(symbol.frames) + " frames");
    }
    for (int frame : needs.scriptedTwice) fault(frameName(frame), "scripted twice");
    for (const std::string& label : needs.labels) {
        if (!symbol.labelFrame(label)) fault(label, "no such label");
    }
    for (const std::string& label : needs.stopLabels) {
        // A clip rests on a stop frame, or on its unscripted last frame (a final look).
        const auto frame = symbol.labelFrame(label);
        // In a 12-frame symbol scripted up to frame 9, a label on frame 12 counts as a final look,
        // because playback ends there without a Stop. An absent label never equals the frame
        // count.
        const bool finalLook =
            frame == symbol.frames && !contains(needs.scriptedFrames, symbol.frames);
        // An absent label is passed over here, because the loop above has already reported it.
        if (frame && !contains(needs.stopFrames, *frame) && !finalLook) {
            fault(label, "a label on " + frameName(*frame) + ", where the clip does not stop");
        }
    }
    for (const std::string& child : needs.children) {
        bool found = false;
        // Only the found flag matters, and the returned symbol is ignored.
        placedSymbol(symbol, child, found);
        if (!found) fault(child, "no such child");
    }
    for (const ChildNeed& child : needs.childrenOnFrames) {
        bool found = false;
        // Checks the full path first and the frame second, so a missing child gives one fault and
        // not two. For "a.b" on frame 3, "a" must be placed on frame 3, while "b" may be on any
        // frame of "a".
        placedSymbol(symbol, child.path, found);
        if (!found) {
            fault(child.path, "no such child");
        } else if (!placedOn(symbol, child.path.substr(0, child.path.find('.')), child.frame)) {
            fault(child.path, "not placed on " + frameName(child.frame));
        }
    }
    // Icons live in the bar's symbol and not in the clip's own. If the library lacks that symbol,
    // each icon is reported. Item 19 is looked up as "md19.bb", the nested clip whose frames show
    // the icon's state.
    const auto bar = library.find("UI_PannalsContent");
    for (int item : needs.icons) {
        bool found = false;
        if (bar != library.end()) {
            placedSymbol(*bar->second, "md" + std::to_string(item) + ".bb", found);
        }
        if (!found) {
            fault("md" + std::to_string(item) + ".bb",
                  "no icon state clip in the inventory bar (UI_PannalsContent)");
        }
    }
    return faults;
}

}  // namespace game::kit
