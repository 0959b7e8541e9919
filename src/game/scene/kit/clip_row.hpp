// A scene clip that follows the conventions, as one row of data: for each scripted frame of
// its timeline, the steps that frame runs in order. A frame's steps end early once one of them
// moves the clip to another frame (a restore jump, a door already open, a pick-up taken).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/rooms/scene_table.hpp"
#include "game/shell/root_operations.hpp"
#include "game/state/flag_ref.hpp"
#include "game/use/take_function.hpp"
#include "game/use/tools.hpp"

namespace game::kit {

struct Stop {};
struct Lock {};    // DisabledFunc: the first frame of an animated step
struct Unlock {};  // EnabledFunc: the frame before the step's stop frame
struct Call {
    RootOperation operation;  // BtnVisible_Fun, LadderVisFun, ...
};
// The views of a scene become tappable at once, named by the scene's arming handler
// (Bg1_Fun..Bg7_Fun). Resolved when the row is made, so a name no scene has is an error at
// start-up.
struct ArmViews {
    explicit ArmViews(std::string_view handler) : scene(sceneArmedBy(handler)) {
        if (!scene) throw std::invalid_argument("no scene armed by " + std::string(handler));
    }
    const SceneInfo* scene;
};
// Goes to `label` when the condition holds: stops there, or plays from there.
struct GoIf {
    Condition when;
    std::string_view label;
    bool play = false;
};
// Hands a used tool back once: when `step` is set and `once` is not, sets `once` and hands the
// tool back (or retires it after its last use).
struct Returns {
    FlagRef step;
    FlagRef once;
    ToolRef handBack;  // StoneFun, GlassFun, ...
};
struct SetFlag {
    FlagRef flag;
};
// The icon state clip pannals.content.md<item>.bb stops at `frame`.
struct SetIcon {
    int item;
    int frame;
};
// A child (a dotted path from the clip) shown exactly when the condition holds.
struct ShowIf {
    std::string_view child;
    Condition when;
};
// A child hidden when the condition holds; left as it is otherwise.
struct HideIf {
    std::string_view child;
    Condition when;
};
// A child clip stopped at `frame` when the condition holds.
struct ChildAt {
    std::string_view child;
    int frame;
    Condition when;
};
// The door step of door k (press area open<k>door): an open door goes on to `opened` at once;
// a closed one is armed, and a tap opens it: to `opened` at once, or played from `playFrom`.
struct Door {
    int k;
    std::string_view opened;
    std::string_view playFrom = {};
};
// A plain tap target that writes no flag (a door closed again on every visit): armed each time
// the frame is entered; a tap disarms it and stops the clip at `label`.
struct TapTo {
    std::string_view instance;
    std::string_view label;
};
// An item handed over without a tap (the bucket behind its door).
struct Give {
    Condition when;
    std::vector<FlagRef> sets;
    int item;
};

enum class TakenBy { Tap, Press };

// A flag set when the pick-up is taken, if its condition holds then.
struct SetOnTake {
    SetOnTake(const char* f) : flag(f) {}  // NOLINT: rows list flags as plain texts
    SetOnTake(const char* f, const char* condition) : flag(f), when(condition) {}
    FlagRef flag;
    Condition when;
};

// A thing lying ready to take: hidden once taken (or the clip goes to `takenLabel`); otherwise
// armed. Taking it sets `taken` and `alsoSet`, runs `takeFn` (which removes the item it was
// made from from the bar), hides and disarms it, and adds `item` to the inventory; a counted
// item adds a part instead.
struct PickUp {
    std::string_view instance;
    int item;
    FlagRef taken;
    std::vector<SetOnTake> alsoSet = {};
    std::optional<TakeFn> takeFn = {};
    std::string_view takenLabel = {};
    std::optional<SetIcon> icon = {};  // the examined item's icon while the pick-up is armed
    TakenBy by = TakenBy::Tap;
};

using Step = std::variant<Stop, Lock, Unlock, Call, ArmViews, GoIf, Returns, SetFlag, SetIcon,
                          ShowIf, HideIf, ChildAt, Door, TapTo, Give, PickUp>;

struct FrameSteps {
    int frame;
    std::vector<Step> steps;
};

struct ClipRow {
    std::string_view className;
    std::vector<FrameSteps> frames;
};

}  // namespace game::kit
