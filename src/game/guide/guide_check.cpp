// The guide's checks against the game's tables and content, and its reading of the game state.
#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "game/guide/guide.hpp"
#include "game/inventory/examinable_items.hpp"
#include "game/rooms/scene_table.hpp"
#include "game/shell/root_children.hpp"
#include "game/state/flag_ref.hpp"
#include "runtime/content_loader.hpp"

namespace game::guide {
namespace {

// Items are numbered from 1 up to and including this.
constexpr int kItemCount = 66;
constexpr std::string_view kRootSymbol = "Ads";

// A step's done test, resolved once (a flag the game state lacks is an error, never a test
// that silently never holds). A step in a close-up view is also done once the view is: the
// game marks a view done when nothing is left to do in it.
struct DoneTest {
    Condition flags;
    // Empty when the step's place has no close-up view; then the flags alone decide.
    std::optional<FlagRef> viewDone;

    bool holds(const MyVar& state) const {
        return flags.holds(state) || (viewDone && viewDone->isSet(state));
    }
};

// Built from steps() at the first call and kept for the rest of the run, keyed by step number.
// emplace keeps the first of two equal numbers, but faults() reports a repeated number, so check()
// does not let such a table through.
const std::map<int, DoneTest>& doneTests() {
    static const std::map<int, DoneTest> tests = [] {
        std::map<int, DoneTest> all;
        for (const Step& step : steps()) {
            std::optional<FlagRef> view;
            // A step in view 13 gets the flag FrmArr[13].
            if (step.place.view) view.emplace("FrmArr[" + std::to_string(step.place.view) + "]");
            all.emplace(step.number, DoneTest{Condition(step.done.text), std::move(view)});
        }
        return all;
    }();
    return tests;
}

const rt::Symbol* symbolNamed(const rt::SymbolLibrary& library, std::string_view name) {
    const auto it = library.find(name);
    return it == library.end() ? nullptr : it->second.get();
}

// The symbol a dotted path from the root reaches in the content; `panelFrame` picks the
// panel's content clip of that frame. Null when a name on the way is not placed.
const rt::Symbol* reach(const rt::SymbolLibrary& library, std::string_view path, int panelFrame) {
    const rt::Symbol* at = symbolNamed(library, kRootSymbol);
    bool inPanel = false;
    // Each pass takes one name off the front: "Clip2.mv13.mchit1" looks for Clip2 among the root's
    // children, then mv13 in the symbol of Clip2, then mchit1 in that of mv13. A name that is not
    // found sets `at` to null and ends the loop.
    while (at && !path.empty()) {
        const auto dot = path.find('.');
        const std::string_view name = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        // Only a box1 directly inside the panel is chosen by frame. For every other name the first
        // child so named is taken, whatever frames it is on.
        const bool panelContent = inPanel && name == "box1";
        const auto placed =
            std::find_if(at->children.begin(), at->children.end(), [&](const auto& c) {
                return c.name == name && (!panelContent || c.onFrame(panelFrame));
            });
        // Must be worked out before `at` moves on, because it asks which symbol the name was
        // looked up in. It is set anew on each pass, so it holds just for the name that follows
        // the panel's.
        inPanel = at == symbolNamed(library, kRootSymbol) && name == root::panel.name;
        at = placed == at->children.end() ? nullptr : placed->symbol;
    }
    return at;
}

std::string stepName(const Step& step) {
    return "guide step " + std::to_string(step.number);
}

void checkPath(const rt::SymbolLibrary& library, const Step& step, std::string_view path,
               std::vector<std::string>& faults) {
    // An examined step's paths must begin in the panel, any other step's in the clip of its scene.
    // For an unknown scene label the prefix shrinks to ".", which an ordinary path does not begin
    // with, so a fault is added here besides the one from checkPlace.
    const std::string_view expected = step.place.examined ? root::panel.name
                                      : sceneByLabel(step.place.scene)
                                          ? sceneByLabel(step.place.scene)->clip
                                          : std::string_view{};
    // The dot is part of the comparison so that Clip2 does not accept a path in Clip20.
    if (!path.starts_with(std::string(expected) + ".")) {
        faults.push_back(stepName(step) + ": " + std::string(path) + " does not lie in its place");
    }
    // An item without a panel frame falls back to 0 here; checkPlace is what reports it. The frame
    // has no effect on paths outside the panel.
    const int frame = step.place.examined ? examineFrame(step.place.examined).value_or(0) : 0;
    if (!reach(library, path, frame)) {
        faults.push_back(stepName(step) + ": the content has no " + std::string(path));
    }
}

void checkPlace(const rt::SymbolLibrary& library, const Step& step,
                std::vector<std::string>& faults) {
    const Place& place = step.place;
    if (place.examined) {
        // An examined step belongs to the panel alone: it must name neither a scene nor a view,
        // and its item needs a frame in the panel.
        if (!place.scene.empty() || place.view || !examineFrame(place.examined)) {
            faults.push_back(stepName(step) + ": item " + std::to_string(place.examined) +
                             " is not examined in the panel");
        }
        return;
    }
    const SceneInfo* scene = sceneByLabel(place.scene);
    if (!scene) {
        faults.push_back(stepName(step) + ": no scene \"" + std::string(place.scene) + "\"");
        return;
    }
    // The view's number must lie in the scene's own range, and its clip must also be placed in the
    // scene's clip. View 0 means the scene itself and needs no test.
    if (place.view &&
        (place.view < scene->firstView || place.view > scene->lastView ||
         !reach(library, std::string(scene->clip) + ".mv" + std::to_string(place.view), 0))) {
        faults.push_back(stepName(step) + ": scene \"" + std::string(place.scene) +
                         "\" has no view mv" + std::to_string(place.view));
    }
}

// Works out the full path of each thing the action touches and passes it to checkPath, which adds
// the faults. An action type added to the variant needs its own branch, since the last one takes
// whatever is left and expects `board` and `taps`.
void checkAction(const rt::SymbolLibrary& library, const Step& step,
                 std::vector<std::string>& faults) {
    const auto path = [&](std::string_view p) { checkPath(library, step, p, faults); };
    const auto under = [](std::string_view clip, std::string_view child) {
        return std::string(clip) + "." + std::string(child);
    };
    std::visit(
        [&](const auto& action) {
            using A = std::decay_t<decltype(action)>;
            if constexpr (std::is_same_v<A, Tap>) {
                path(action.path);
            } else if constexpr (std::is_same_v<A, Drag>) {
                if (action.item < 1 || action.item > kItemCount) {
                    faults.push_back(stepName(step) + ": no item " + std::to_string(action.item));
                }
                path(action.target);
                // The opener is optional, but when given it must lie in the same place as the
                // target.
                if (!action.opener.empty()) path(action.opener);
            } else if constexpr (std::is_same_v<A, Code>) {
                path(under(action.lock, "door1"));
                // Dials count from 1 while the vector counts from 0: three entries in `taps` need
                // d1, d2 and d3. The numbers of taps themselves are not checked.
                for (std::size_t k = 1; k <= action.taps.size(); ++k) {
                    path(under(action.lock, "d" + std::to_string(k)));
                }
            } else {
                for (std::string_view tap : action.taps) path(under(action.board, tap));
            }
        },
        step.action);
}

}  // namespace

// Goes through the whole table instead of stopping at the first fault, so one run shows them all.
// One step can add several lines.
std::vector<std::string> faults(const rt::SymbolLibrary& library) {
    std::vector<std::string> found;
    int expected = 1;
    for (const Step& step : steps()) {
        if (step.number != expected) {
            found.push_back(stepName(step) + " comes where step " + std::to_string(expected) +
                            " belongs");
        }
        // Counts on from the number found, not the one expected, so that a gap is reported once:
        // 1, 2, 4, 5 gives a fault at 4 and none at 5.
        expected = step.number + 1;
        try {
            // Made only for its constructor, which throws when the text does not resolve; the
            // object itself is dropped at once.
            Condition{step.done.text};
        } catch (const std::invalid_argument& e) {
            found.push_back(stepName(step) + ": " + e.what());
        }
        if (step.hints.where.empty() || step.hints.what.empty() || step.hints.how.empty()) {
            found.push_back(stepName(step) + ": a hint is missing");
        }
        checkPlace(library, step, found);
        checkAction(library, step, found);
    }
    return found;
}

void check(const rt::SymbolLibrary& library) {
    const std::vector<std::string> found = faults(library);
    if (found.empty()) {
        // Builds the done tests now. faults() does not try the flags of the views, so one that
        // fails to resolve comes out at start-up and not at the first isDone().
        doneTests();
        return;
    }
    std::string text;
    for (const std::string& fault : found) text += fault + "; ";
    // The faults may concern many symbols, so the file, symbol and name stay empty and the text
    // carries everything.
    throw rt::ContentError("", "", "", "the guide: " + text);
}

// Finds the test by the step's number; at() throws std::out_of_range for a number the table does
// not have, so pass steps taken from steps().
bool isDone(const Step& step, const MyVar& state) {
    return doneTests().at(step.number).holds(state);
}

// Goes by the table's order, not by what was done last: with steps 1 and 3 done, the answer is
// step 2. The pointer leads to the entry that steps() gives, not to a copy.
const Step* next(const MyVar& state) {
    for (const Step& step : steps()) {
        if (!isDone(step, state)) return &step;
    }
    return nullptr;
}

// Counts undone steps anywhere in the table, so it is 0 exactly when next() gives null. begin()
// and end() come from two calls, so steps() must give the same table each time.
int remaining(const MyVar& state) {
    return static_cast<int>(std::count_if(steps().begin(), steps().end(),
                                          [&](const Step& s) { return !isDone(s, state); }));
}

// A drag's opener and a code's tap counts are left out of the text.
std::string describe(const Action& action) {
    std::ostringstream text;
    std::visit(
        [&](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, Tap>) {
                text << "tap " << a.path;
            } else if constexpr (std::is_same_v<A, Drag>) {
                text << "drag item " << a.item << " onto " << a.target;
            } else if constexpr (std::is_same_v<A, Code>) {
                text << "enter the code of " << a.lock;
            } else {
                text << "the " << a.taps.size() << " taps of the puzzle " << a.board;
            }
        },
        action);
    return text.str();
}

std::string describe(const Place& place) {
    if (place.examined) return "the panel of item " + std::to_string(place.examined);
    std::string text = "scene " + std::string(place.scene);
    if (place.view) text += ", view mv" + std::to_string(place.view);
    return text;
}

}  // namespace game::guide
