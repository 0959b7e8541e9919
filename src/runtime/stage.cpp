#include "runtime/stage.hpp"

#include <algorithm>

#include "runtime/runtime.hpp"

namespace rt {
namespace {

// Deepest object under the point whose switches let it take the touch. Objects that do not
// take touches let them through to what lies beneath.
DisplayPtr pick(const DisplayPtr& object, Point p, const Matrix& parentMatrix) {
    if (!object->visible()) return nullptr;
    const auto& children = object->children();
    if (object->childrenTakeTouches()) {
        const Matrix m = parentMatrix * object->localMatrix();
        const std::optional<Rect> window = object->stageWindow(parentMatrix);
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (!(*it)->visible() || (window && DisplayObject::outside(*window, **it, m))) {
                continue;
            }
            if (auto hit = pick(*it, p, m)) return hit;
        }
    }
    if (!object->takesTouches()) return nullptr;
    // With children taking touches, only its own art counts: the children had their chance.
    const bool hit =
        object->childrenTakeTouches() ? object->ownArtContains(p) : object->containsStagePoint(p);
    return hit ? object : nullptr;
}

// The control a press and a release both fall on: the innermost object that holds both
// targets and takes touches. A finger that moves within one control (from a pick-up's outline
// onto its fill) still taps it.
DisplayPtr tapTarget(const DisplayPtr& pressed, const DisplayPtr& released) {
    if (!pressed || !released || pressed->destroyed() || released->destroyed()) return nullptr;
    for (DisplayObject* at = released.get(); at; at = at->parent()) {
        bool holdsPressed = false;
        for (DisplayObject* p = pressed.get(); p && !holdsPressed; p = p->parent()) {
            holdsPressed = p == at;
        }
        if (!holdsPressed) continue;
        for (DisplayObject* control = at; control; control = control->parent()) {
            if (control->takesTouches()) return control->shared_from_this();
        }
        return nullptr;
    }
    return nullptr;
}

}  // namespace

DisplayPtr Stage::hitTest(Point p) const {
    if (inputLocked_) return nullptr;
    auto root = runtime_.root();
    if (!root) return nullptr;
    HitMemo& memo = lastHit_;
    if (memo.valid && memo.point.sameAs(p) && memo.root == root.get() &&
        memo.touchRevision == touchRevision_ && memo.drawRevision == drawRevision_) {
        if (!memo.hitSomething) return nullptr;
        if (auto hit = memo.hit.lock()) return hit;
    }
    DisplayPtr hit = pick(root, p, Matrix{});
    memo = {p, root.get(), touchRevision_, drawRevision_, true, hit != nullptr, hit};
    return hit;
}

bool Stage::buttonLookAt(Point p) const {
    for (DisplayObject* at = hitTest(p).get(); at; at = at->parent()) {
        if (at->buttonLook()) return true;
    }
    return false;
}

void Stage::dispatch(TouchKind kind, const DisplayPtr& target, Point p) {
    if (!target) return;
    // The chain is fixed when the touch happens; objects destroyed on the way are skipped.
    std::vector<Handle<DisplayObject>> chain;
    for (DisplayObject* at = target.get(); at; at = at->parent()) {
        chain.emplace_back(at->shared_from_this());
    }
    TouchEvent event{kind, p, target, nullptr};
    for (const auto& handle : chain) {
        if (auto object = handle.lock()) object->dispatchTouch(event);
    }
}

void Stage::press(Point p) {
    if (down_) return;
    down_ = true;
    pointer_ = p;
    followPointer();
    auto target = hitTest(p);
    pressTarget_ = target;
    dispatch(TouchKind::Press, target, p);
}

void Stage::move(Point p) {
    pointer_ = p;
    followPointer();
    moveListeners_.notify(p);
}

void Stage::wheel(Point p, double steps) {
    if (inputLocked_) return;
    wheelListeners_.notify(p, steps);
}

void Stage::release(Point p) {
    if (!down_) return;
    down_ = false;
    pointer_ = p;
    followPointer();
    auto target = hitTest(p);
    dispatch(TouchKind::Release, target, p);
    releaseListeners_.notify(p);
    auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    if (auto control = tapTarget(pressed, target)) dispatch(TouchKind::Tap, control, p);
}

void Stage::startDrag(const DisplayPtr& object) {
    dragged_ = object;
    followPointer();
}

void Stage::followPointer() {
    auto object = dragged_.lock();
    if (!object) return;
    const Point local = object->parent() ? object->parent()->stageToLocal(pointer_) : pointer_;
    object->setPosition(local.x, local.y);
}

}  // namespace rt
