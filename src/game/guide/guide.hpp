// The guide: the game's solution as data, one step after another in an order the game can be
// solved in. Each step says when it is done (flags of the game state), where it happens, what
// the player does there, and three hints that tell more and more of it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/symbol.hpp"

namespace game {

struct MyVar;

namespace guide {

// Where a step happens: a scene (root label), with close-up view mv<view> open in it, or with
// the examine panel open on item `examined` (anywhere in play).
struct Place {
    std::string_view scene;
    int view = 0;      // 0: the scene itself, no view open
    int examined = 0;  // 0: no panel
};

// Tap a thing: take it, open a door or a flap, clear a piece of wood.
struct Tap {
    std::string_view path;
};
// Drag item `item` from the bar onto `target`; `opener` (when given) is tapped first if it
// shows, as a closed door in front of the target.
struct Drag {
    int item;
    std::string_view target;
    std::string_view opener = {};
};
// Enter a code lock's code: tap the lock's `door1`, then each dial d<k> `taps[k-1]` times.
struct Code {
    std::string_view lock;  // the lock's content clip
    std::vector<int> taps;
};
// The rotation puzzle from its starting layout: slots and the rotate button in `board`, tapped
// in the order of `taps`; a slide is two taps, a quarter turn one.
struct Moves {
    std::string_view board;
    std::vector<std::string_view> taps;
};
using Action = std::variant<Tap, Drag, Code, Moves>;

struct Hints {
    std::string_view where;  // where to look
    std::string_view what;   // what to use
    std::string_view how;    // the exact action
};

// A test of the game state in the use rules' form: flag terms, all of which must hold
// ("KeyTakeArr[1]", "OpenArr[3] & !Pieces_hitted").
struct StepDone {
    std::string_view text;
};

struct Step {
    int number;
    StepDone done;
    Place place;
    Action action;
    Hints hints;
};

// The steps in solving order, numbered 1, 2, ... without gaps.
std::span<const Step> steps();

// Checks the table: numbers in order, every flag of a done test resolves, every scene, view,
// examined item and every object a step touches exists in the content. One line per fault.
std::vector<std::string> faults(const rt::SymbolLibrary& library);
// The same, throwing rt::ContentError listing the faults; run once at start-up.
void check(const rt::SymbolLibrary& library);

// Whether the step is done in the game state `state`: its done test holds, or it lies in a
// close-up view that the game has marked done.
bool isDone(const Step& step, const MyVar& state);
// The first step that is not done; null when every step is done.
const Step* next(const MyVar& state);
// How many steps are not done.
int remaining(const MyVar& state);

// The texts of an action, for messages: "drag item 12 onto Clip2.mv13.mchit1".
std::string describe(const Action& action);
// The text of a place: "scene f1, view mv13", "the panel of item 3".
std::string describe(const Place& place);

}  // namespace guide
}  // namespace game
