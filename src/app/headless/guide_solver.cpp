/*
 * Plays the game by its guide through taps and drags. Each pass of the main loop lets the game
 * come to rest, asks the guide for the next step and then either makes one move towards the step's
 * place or does the step. Since the step and the place are read afresh on every pass, play can
 * begin in the middle of a game, and a move that went elsewhere is simply followed by another.
 * Limits on waiting, on moves and on fruitless tries turn a standstill into an ActionError that
 * names the step and the screen.
 */
#include "app/headless/guide_solver.hpp"

#include <algorithm>
#include <string>

#include "app/headless/action_error.hpp"
#include "app/headless/touch_actions.hpp"
#include "game/guide/guide.hpp"
#include "game/inventory/examinable_items.hpp"
#include "game/rooms/scene_table.hpp"
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"

namespace headless {
namespace {

namespace guide = game::guide;

constexpr double kRestStepMs = 50;
constexpr double kMostRestMs = 30000;  // far above the longest animation of the game
constexpr double kSettleMs = 150;      // the drop guard and the pair checks (100 ms) pass
constexpr int kMostMovesPerStep = 60;  // controls touched on the way to one step's place
constexpr int kMostTriesPerStep = 8;   // a step done again and again without progress

const rt::Point kPanelOpen{0, 0};

// Keeps references only, the wait callback included, so a Solver must not outlive the call it was
// made for. Each one starts without a fresh view: a view left open by an earlier call is opened
// again before a code or puzzle step.
class Solver {
  public:
    Solver(game::Game& game, const std::function<void(double)>& wait)
        : runtime_(game.runtime()), root_(game.root()), fields_(game.fields()), wait_(wait) {}

    // `done` counts performances, not different steps: a step done three times before the guide
    // moves on counts as three. With a number given, reaching it is a normal end; without one,
    // reaching kMostGuideSteps is a failure.
    void follow(std::optional<int> steps) {
        const int most = steps.value_or(kMostGuideSteps);
        int done = 0;
        int moves = 0;
        int tries = 0;
        int lastStep = 0;
        long lastMark = -1;
        while (true) {
            rest();
            // The end screen is tested before the guide and the count, so arriving there is a
            // success even with fewer steps done than asked for.
            if (root().currentLabel() == "finalpages") return;
            const guide::Step* step = guide::next(root().state());
            if (!step) fail(nullptr, "every step is done but the end screen does not show");
            if (done >= most) {
                if (steps) return;
                fail(step, "the guide took " + std::to_string(kMostGuideSteps) +
                               " steps without reaching the end screen");
            }
            // A new step gets its own allowance of moves and tries, and its progress is measured
            // from the state it starts in.
            if (step->number != lastStep) {
                lastStep = step->number;
                moves = 0;
                tries = 0;
                lastMark = progressMark();
            }
            if (!atPlace(*step)) {
                // Sixty moves are allowed; the sixty-first fails. The count starts again after
                // each performance, because repeating a step may mean walking back to its place.
                if (++moves > kMostMovesPerStep) fail(step, "its place cannot be reached");
                moveTowards(*step);
                continue;
            }
            act(*step);
            ++done;
            moves = 0;
            rest();
            const long mark = progressMark();
            // Any difference counts as progress, a drop in held items too. Only tries in a row
            // that leave the mark as it was add up, and the eighth fails.
            if (mark != lastMark) {
                lastMark = mark;
                tries = 0;
            } else if (++tries >= kMostTriesPerStep) {
                fail(step, "doing it changes nothing");
            }
        }
    }

  private:
    game::Ads& root() { return root_; }

    rt::DisplayPtr find(std::string_view path) {
        return runtime_.root() ? runtime_.root()->findPath(path) : nullptr;
    }
    bool shows(std::string_view path) {
        const rt::DisplayPtr object = find(path);
        return object && object->onScreen() && !object->hiddenByWindow();
    }

    // Waits until input is unlocked and nothing is tweened, and the short delays have run.
    void rest() {
        // The second loop is needed because what runs during the settling time can lock input or
        // start a tween again. Each loop has its own limit: `waited` passes 30000 after 601 waits
        // of 50 ms.
        for (double waited = 0; busy(); waited += kRestStepMs) {
            if (waited > kMostRestMs)
                fail(guide::next(root().state()), "the game does not come to rest");
            wait_(kRestStepMs);
        }
        wait_(kSettleMs);
        for (double waited = 0; busy(); waited += kRestStepMs) {
            if (waited > kMostRestMs)
                fail(guide::next(root().state()), "the game does not come to rest");
            wait_(kRestStepMs);
        }
    }
    bool busy() {
        const std::string label = root().currentLabel();
        if (label == "loader") return true;
        return runtime_.stage().inputLocked() || runtime_.tweens().active() > 0 ||
               root().countdownShowing();
    }

    // A rising count of what the game has gained: steps done, flags of the flag arrays set,
    // items held. Flags only ever become true, so a step that does anything raises it.
    long progressMark() {
        // Done steps and set flags weigh 100, held items 1. With 12 steps done, 30 flags set and 4
        // items the mark is 4204; using up an item while setting one flag gives 4303, so the gain
        // is not cancelled by the loss. Only array elements equal to the text "true" count as
        // flags.
        long mark = 0;
        for (const guide::Step& step : guide::steps())
            mark += guide::isDone(step, root().state()) ? 1 : 0;
        for (const game::MyVarField& field : game::myVarFields()) {
            const auto value = fields_.get("MyVar." + std::string(field.name));
            if (value && value->is_array()) {
                mark += std::count(value->begin(), value->end(), game::FieldValue("true"));
            }
        }
        return mark * 100 + static_cast<long>(root().array.size());
    }

    // What the screen shows, for messages.
    std::string state() {
        game::Ads& ads = root();
        std::string text = "screen \"" + ads.currentLabel() + "\"";
        if (auto view = openView()) text += ", view " + view->name() + " open";
        if (auto panel = openPanel()) {
            text += ", panel on frame " + std::to_string(panel->currentFrame());
        }
        if (runtime_.stage().touchDown()) text += ", a touch down";
        if (runtime_.stage().inputLocked()) text += ", input locked";
        text += ", items [";
        for (std::size_t i = 0; i < ads.array.size(); ++i) {
            text += (i ? ", " : "") + std::to_string(ads.array[i]);
        }
        return text + "]";
    }

    // `step` may be null when the guide has none left; the message then leaves it out. Because
    // this never returns, callers may use a pointer right after the check that led here.
    [[noreturn]] void fail(const guide::Step* step, const std::string& why) {
        std::string text = "the guide cannot go on";
        if (step) {
            text += " at step " + std::to_string(step->number) + " (" +
                    guide::describe(step->action) + " in " + guide::describe(step->place) + ")";
        }
        throw ActionError(text + ": " + why + "; " + state());
    }

    std::shared_ptr<rt::Clip> openPanel() {
        auto panel = root().child<rt::Clip>("panel");
        // Having a panel is not enough: it counts as open only when it stands exactly at
        // kPanelOpen.
        if (!panel || panel->x() != kPanelOpen.x || panel->y() != kPanelOpen.y) return nullptr;
        return panel;
    }
    // The view the Down button closes, while it shows.
    std::shared_ptr<rt::Clip> openView() {
        // A lock's dial panel counts as an open view even when Down_btn does not show. The result
        // can still be null if MClip no longer points to a clip.
        if (!shows("Down_btn") && !lockPanelBack()) return nullptr;
        return root().MClip.lock();
    }
    // The back button of a code lock's dial panel, while it shows.
    std::optional<std::string> lockPanelBack() {
        auto view = root().MClip.lock();
        if (!view) return std::nullopt;
        const auto* scene = game::sceneByLabel(root().currentLabel());
        if (!scene) return std::nullopt;
        // For a view named mv3 this is the scene's clip followed by `.mv3.box1.Down_btn1`.
        const std::string path = std::string(scene->clip) + "." + view->name() + ".box1.Down_btn1";
        if (!shows(path)) return std::nullopt;
        return path;
    }

    // Must agree with moveTowards: whatever makes this false needs a move there that mends it, or
    // the step runs out of moves. An examined item is judged by the panel's frame alone, whatever
    // the scene. Otherwise the panel must be shut and the scene right, with no view open when
    // place.view is 0, or with view `mv` plus that number open and no dial panel over it.
    bool atPlace(const guide::Step& step) {
        if (runtime_.stage().touchDown() || blockingDialog()) return false;
        const guide::Place& place = step.place;
        auto panel = openPanel();
        if (place.examined) {
            return panel && panel->currentFrame() == game::examineFrame(place.examined);
        }
        if (panel || root().currentLabel() != place.scene) return false;
        auto view = openView();
        if (!place.view) return !view;
        if (needsFreshView(step) && fresh_ != place.view) return false;
        return view && view->name() == "mv" + std::to_string(place.view) && !lockPanelBack();
    }

    // A lock's dials and the puzzle's pieces start afresh each time their view opens; a view
    // the guide did not just open itself is closed and opened again, so that the code and the
    // moves start from there.
    static bool needsFreshView(const guide::Step& step) {
        return std::holds_alternative<guide::Code>(step.action) ||
               std::holds_alternative<guide::Moves>(step.action);
    }

    std::optional<std::string> blockingDialog() {
        if (shows("watch_vid")) return "watch_vid.vidNo_Btn";
        // InstPanel lies inside mute_bg, so it is tested first; the other order would pick the
        // outer button while the inner panel still shows.
        if (shows("mute_bg.InstPanel")) return "mute_bg.InstPanel.InstCloseBtn";
        if (shows("mute_bg")) return "mute_bg.CloseMcBtn";
        return std::nullopt;
    }

    // One touch of the game's controls on the way to the step's place.
    void moveTowards(const guide::Step& step) {
        rt::Stage& stage = runtime_.stage();
        if (stage.touchDown()) {
            stage.release(stage.pointer());  // the finger comes up: a lifted item drops
            return;
        }
        const std::string label = root().currentLabel();
        if (label == "playpage") {
            const auto continueButton = std::dynamic_pointer_cast<rt::Clip>(find("loadbtn"));
            // loadbtn is used only when it is a clip standing on frame 2; otherwise play_btn is
            // touched.
            const bool canContinue = continueButton && continueButton->currentFrame() == 2;
            control(step, canContinue ? "loadbtn" : "play_btn");
            return;
        }
        if (label == "instrcutionpage") return control(step, "next_btns");
        if (shows("popUp")) fail(&step, "the no-connection notice covers the game");
        if (auto dialog = blockingDialog()) return control(step, *dialog);
        const game::SceneInfo* here = game::sceneByLabel(label);
        if (!here) fail(&step, "the screen is not a scene");
        const guide::Place& place = step.place;
        if (auto panel = openPanel()) {
            (void)panel;
            // Reached when the step needs no panel or when the panel shows another item; either
            // way it is closed first.
            return control(step, "panel.btn");
        }
        if (auto back = lockPanelBack()) {
            fresh_ = 0;
            return control(step, *back);
        }
        if (auto view = openView()) {
            (void)view;
            // Also closes the right view when a code or puzzle step finds it open but not fresh;
            // the next passes open it again.
            fresh_ = 0;
            return control(step, "Down_btn");
        }
        if (place.examined) {
            if (!held(place.examined)) fail(&step, "its item is not held");
            return control(step, "pannals.content.md" + std::to_string(place.examined));
        }
        const game::SceneInfo* there = game::sceneByLabel(place.scene);
        if (!there) fail(&step, "its scene is not one of the game's");
        // Scene numbers only give the direction. One arrow is touched per call, and the label is
        // read again before the next.
        if (there->number != here->number) {
            return control(step, there->number > here->number ? "Right_btn" : "Left_btn");
        }
        // place.view is not 0 here: in the right scene with nothing open, atPlace would already
        // have accepted a step without a view.
        const std::string view = std::string(there->clip) + ".mv" + std::to_string(place.view);
        control(step, view);
        // Set after the touch, so that a tap that throws does not leave the view marked as fresh.
        fresh_ = place.view;
    }

    void control(const guide::Step& step, const std::string& path) {
        try {
            tap(runtime_, path);
        } catch (const ActionError& e) {
            fail(&step, e.what());
        }
    }

    bool held(int item) {
        const auto& items = root().array;
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    void act(const guide::Step& step) {
        try {
            // The action's type picks the perform overload. An ActionError from a touch is raised
            // again with the step and the screen added.
            std::visit([&](const auto& action) { perform(step, action); }, step.action);
        } catch (const ActionError& e) {
            fail(&step, e.what());
        }
    }

    void perform(const guide::Step&, const guide::Tap& action) {
        // Cleared before the touch, here and in the other overloads, so that a code or puzzle step
        // done again first gets its view closed and reopened.
        fresh_ = 0;
        tap(runtime_, action.path);
    }

    void perform(const guide::Step& step, const guide::Drag& action) {
        fresh_ = 0;
        // The opener is tapped only while it shows, so something opened on an earlier try is left
        // alone.
        if (!action.opener.empty() && shows(action.opener)) {
            tap(runtime_, action.opener);
            rest();
        }
        if (!held(action.item)) fail(&step, "item " + std::to_string(action.item) + " is not held");
        drag(runtime_, action.item, action.target);
    }

    void perform(const guide::Step&, const guide::Code& action) {
        fresh_ = 0;
        const std::string lock(action.lock);
        if (shows(lock + ".door1")) {
            tap(runtime_, lock + ".door1");
            rest();
        }
        // taps[k] is how often dial k + 1 is touched: {2, 0, 3} touches d1 twice, d2 not at all
        // and d3 three times. The counts hold only from the dials' starting position, which is why
        // needsFreshView asks for a newly opened view.
        for (std::size_t k = 0; k < action.taps.size(); ++k) {
            for (int n = 0; n < action.taps[k]; ++n)
                tap(runtime_, lock + ".d" + std::to_string(k + 1));
        }
    }

    void perform(const guide::Step&, const guide::Moves& action) {
        fresh_ = 0;
        for (std::string_view slot : action.taps) {
            tap(runtime_, std::string(action.board) + "." + std::string(slot));
            // Each move comes to rest before the next tap, which would otherwise meet locked input
            // or a piece still in motion.
            rest();
        }
    }

    rt::Runtime& runtime_;
    game::Ads& root_;
    const game::FieldRegistry& fields_;
    const std::function<void(double)>& wait_;
    int fresh_ = 0;  // the view the guide opened last, while nothing else was done in it
};

}  // namespace

int guideNext(game::Game& game) {
    // The end screen gives 0 whatever steps the guide still sees open, matching follow, which
    // stops there too.
    if (game.root().currentLabel() == "finalpages") return 0;
    const guide::Step* step = guide::next(game.state());
    return step ? step->number : 0;
}

int guideRemaining(game::Game& game) {
    if (game.root().currentLabel() == "finalpages") return 0;
    return guide::remaining(game.state());
}

void followGuide(game::Game& game, const std::function<void(double ms)>& wait,
                 std::optional<int> steps) {
    Solver(game, wait).follow(steps);
}

}  // namespace headless
