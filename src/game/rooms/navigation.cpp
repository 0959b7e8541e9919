// Travel along the scene chain, the navigation buttons, and opening and closing close-up views.
#include "game/rooms/scene_table.hpp"
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"

namespace game {

void Ads::Right_btnFun() {
    playSound("Button");
    state_.TopCount = 0;
    RemFun();
    const SceneInfo* scene = sceneByLabel(currentLabel());
    // Scene numbers count from 1 and the array from 0, so the current number is already the index
    // of the next scene: from scene 1, index 1 is "f1". In scene 7 the test fails and the root
    // stays.
    if (scene && scene->number < static_cast<int>(kScenes.size())) {
        gotoAndStop(kScenes[static_cast<std::size_t>(scene->number)].label);
    }
}

void Ads::Left_btnFun() {
    playSound("Button");
    state_.TopCount = 0;
    RemFun();
    const SceneInfo* scene = sceneByLabel(currentLabel());
    if (scene && scene->number > 1) {
        // One step back in the row and one for the zero-based index: scene 3 goes to index 1,
        // "f1".
        gotoAndStop(kScenes[static_cast<std::size_t>(scene->number - 2)].label);
    }
}

void Ads::Up_btnFun() {
    playSound("Button");
    state_.TopCount = 0;
    RemFun();
}

void Ads::showNavigationButton(std::string_view name, const RootOperation& handler) {
    if (auto button = childByName(name)) {
        button->setVisible(true);
        onButtonPress(name, handler);
    }
}

// Hides all buttons first, then shows those that apply. With no view open, scene 1 gets only
// Right, scene 7 only Left, and the others both. An open view gets only Down.
void Ads::BtnVisible_Fun() {
    for (std::string_view name : kNavigationButtons) {
        if (auto button = childByName(name)) button->setVisible(false);
    }
    const SceneInfo* scene = sceneByLabel(currentLabel());
    if (!scene) return;
    if (!state_.downPressed) {
        if (scene->number != static_cast<int>(kScenes.size())) {
            showNavigationButton(root::Right_btn, "Right_btnFun");
        }
        if (scene->number != 1) showNavigationButton(root::Left_btn, "Left_btnFun");
    } else {
        showNavigationButton(root::Down_btn, "Down_btnFun");
    }
}

// Makes the scene's closed views tappable. A view that is off frame 1, or whose FrmArr entry is
// set, is passed over.
void Ads::armViews(const SceneInfo& scene) {
    auto sceneClipNow = clip(scene.clip);
    if (!sceneClipNow) return;
    for (int k = scene.firstView; k <= scene.lastView; ++k) {
        auto view = sceneClipNow->clip("mv" + std::to_string(k));
        if (!view || view->currentFrame() != 1 || state_.FrmArr.is(k)) continue;
        // View 6 cannot be opened until the first LadderHitArr entry is set.
        if (k == 6 && !state_.LadderHitArr.is(1)) continue;
        // The stacking index is noted while the view is still in its place, so that Down_btnFun()
        // can put it back after openView() has raised it. The view number in "cont" later becomes
        // TopCount.
        view->vars()["ind"] = static_cast<double>(view->index());
        view->vars()["cont"] = static_cast<double>(k);
        view->setButtonLook(true);
        view->addTouchListener(rt::TouchKind::Tap, std::string(scene.opensAView),
                               [this](const rt::TouchEvent& e) {
                                   openView(std::static_pointer_cast<rt::Clip>(e.currentTarget));
                               });
    }
}

void Ads::openView(const std::shared_ptr<rt::Clip>& view) {
    MClip = view;
    // The view's own opening handler stops; its close-up content still takes touches.
    if (const SceneInfo* scene = sceneByLabel(currentLabel())) {
        view->removeTouchListener(rt::TouchKind::Tap, std::string(scene->opensAView));
    }
    view->setButtonLook(false);
    view->raiseToTop();
    // A view that is already off frame 1 is only raised, and the recorded state stays as it was.
    if (view->currentFrame() != 1) return;
    state_.cframe = currentFrame();
    state_.downPressed = true;
    state_.TopCount = static_cast<int>(view->number("cont"));
    BlackTweenFun1();
}

void Ads::BlackTweenFun1() {
    if (auto view = MClip.lock()) view->gotoAndStop(2);
    BtnVisible_Fun();
}

// Goes back to the root frame that openView() recorded.
void Ads::BlackTweenFun() {
    gotoAndStop(state_.cframe);
}

void Ads::Down_btnFun() {
    playSound("Button");
    RemFun();
    // Cleared before the buttons are refreshed, or Down would be shown again in place of Left and
    // Right.
    state_.downPressed = false;
    state_.TopCount = 0;
    BtnVisible_Fun();
    auto view = MClip.lock();
    // The view has to be on frame 1 and back at its old index before armViews() runs, since that
    // skips views on other frames and records the index afresh.
    if (view) view->gotoAndStop(1);
    const SceneInfo* scene = sceneByLabel(currentLabel());
    if (!scene) return;
    if (view && view->parent())
        view->parent()->setChildIndex(*view, static_cast<int>(view->number("ind")));
    armViews(*scene);
    BlackTweenFun();
}

// On the first scene frame the entry into play runs before the view is restored, on later ones
// after the scene is noted. Either way it may send the root to the end screen, so the frame is
// compared again before going on.
void Ads::sceneFrame(int frame) {
    stop();
    if (frame == kFirstSceneFrame) {
        armWalkthroughButton();
        runtime().stage().setPointerVisible(true);
        DragClip = false;
        coomonfunscalls();
        if (currentFrame() != frame) return;
    }
    BtnVisible_Fun();
    // The lookup result is used without a null test, so the frame must be one of those in the
    // scene table, 4 to 10.
    const SceneInfo& scene = *sceneAtFrame(frame);
    // Reopens the view that was open when the scene was left: a TopCount of 9 looks for "mv9". Its
    // index is recorded before it is raised, as in armViews().
    if (state_.downPressed && state_.TopCount >= 1) {
        if (auto sceneClipNow = clip(scene.clip)) {
            if (auto view = sceneClipNow->clip("mv" + std::to_string(state_.TopCount))) {
                MClip = view;
                view->vars()["ind"] = static_cast<double>(view->index());
                view->gotoAndStop(2);
                view->raiseToTop();
            }
        }
    } else if (!state_.downPressed) {
        state_.TopCount = 0;
    }
    state_.lastFrame = frame;
    save_.noteScene();
    if (frame != kFirstSceneFrame) {
        coomonfunscalls();
        if (currentFrame() != frame) return;
    }
    // Comes last, so a view reopened above is on frame 2 and does not become tappable again.
    armViews(scene);
}

}  // namespace game
