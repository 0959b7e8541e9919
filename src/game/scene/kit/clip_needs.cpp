#include "game/scene/kit/clip_needs.hpp"

#include <algorithm>

namespace game::kit {
namespace {

template <class... F>
struct Visit : F... {
    using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates (Clang before 17).
template <class... F>
Visit(F...) -> Visit<F...>;

void addLabel(ClipNeeds& needs, std::string_view label) {
    if (!label.empty()) needs.labels.emplace_back(label);
}

// The symbol placed as `path` (names joined by dots) inside `from`, on any of its frames.
const rt::Symbol* placedSymbol(const rt::Symbol& from, std::string_view path, bool& found) {
    const auto dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    for (const rt::Placement& p : from.children) {
        if (p.name != first) continue;
        if (dot == std::string_view::npos) {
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

}  // namespace

ClipNeeds needsOf(const ClipRow& row) {
    ClipNeeds needs{std::string(row.className)};
    for (const FrameSteps& frame : row.frames) {
        needs.lastFrame = std::max(needs.lastFrame, frame.frame);
        for (const Step& step : frame.steps) {
            std::visit(Visit{
                           [&](const GoIf& g) { addLabel(needs, g.label); },
                           [&](const SetIcon& i) { needs.icons.push_back(i.item); },
                           [&](const ShowIf& s) { needs.children.emplace_back(s.child); },
                           [&](const HideIf& h) { needs.children.emplace_back(h.child); },
                           [&](const ChildAt& c) { needs.children.emplace_back(c.child); },
                           [&](const Door& d) {
                               addLabel(needs, d.opened);
                               addLabel(needs, d.playFrom);
                               needs.children.push_back("open" + std::to_string(d.k) + "door");
                           },
                           [&](const TapTo& t) {
                               needs.children.emplace_back(t.instance);
                               addLabel(needs, t.label);
                           },
                           [&](const PickUp& p) {
                               needs.children.emplace_back(p.instance);
                               addLabel(needs, p.takenLabel);
                               if (p.icon) needs.icons.push_back(p.icon->item);
                           },
                           [](const auto&) {},
                       },
                       step);
        }
    }
    return needs;
}

std::vector<std::string> checkNeeds(const rt::SymbolLibrary& library, const ClipNeeds& needs) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(needs.className + ": " + what); };
    const auto it = library.find(needs.className);
    if (it == library.end()) {
        fault("no symbol of that name");
        return faults;
    }
    const rt::Symbol& symbol = *it->second;
    if (needs.lastFrame > symbol.frames) {
        fault("scripts frame " + std::to_string(needs.lastFrame) + " of " +
              std::to_string(symbol.frames));
    }
    for (const std::string& label : needs.labels) {
        if (!symbol.labelFrame(label)) fault("no label \"" + label + "\"");
    }
    for (const std::string& child : needs.children) {
        bool found = false;
        placedSymbol(symbol, child, found);
        if (!found) fault("no child " + child);
    }
    const auto bar = library.find("UI_PannalsContent");
    for (int item : needs.icons) {
        bool found = false;
        if (bar != library.end()) {
            placedSymbol(*bar->second, "md" + std::to_string(item) + ".bb", found);
        }
        if (!found) fault("no icon state clip md" + std::to_string(item) + ".bb");
    }
    return faults;
}

}  // namespace game::kit
