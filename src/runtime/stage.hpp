// The stage: the single touch point, touch dispatch with bubbling, the input switch,
// the stage release handlers, dragging and the pointer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/display_object.hpp"
#include "runtime/keyed_listeners.hpp"

namespace rt {

class Runtime;

class Stage {
  public:
    static constexpr double kWidth = 800;
    static constexpr double kHeight = 500;

    explicit Stage(Runtime& runtime) : runtime_(runtime) {}

    // The one touch point. A press while it is down is ignored, as is a release while it is up.
    void press(Point p);
    void move(Point p);
    void release(Point p);
    bool touchDown() const { return down_; }
    Point pointer() const { return pointer_; }

    // The input switch: while locked, nothing in the root clip takes touches. One switch: the
    // last call wins.
    void setInputLocked(bool locked) {
        if (inputLocked_ != locked) inputLocked_ = locked, noteTouchChange();
    }
    bool inputLocked() const { return inputLocked_; }

    // Handlers that see every release, wherever it happens.
    void addReleaseListener(std::string key, std::function<void(Point)> listener) {
        releaseListeners_.add(std::move(key), std::move(listener));
    }
    void removeReleaseListener(std::string_view key) { releaseListeners_.remove(key); }
    bool hasReleaseListener(std::string_view key) const { return releaseListeners_.has(key); }
    // Handlers that see every move of the touch point, after a dragged object has followed it.
    void addMoveListener(std::string key, std::function<void(Point)> listener) {
        moveListeners_.add(std::move(key), std::move(listener));
    }
    void removeMoveListener(std::string_view key) { moveListeners_.remove(key); }

    // A turn of the mouse wheel over `p`: `steps` notches, positive away from the user. Goes
    // to the wheel handlers, none while input is locked.
    void wheel(Point p, double steps);
    void addWheelListener(std::string key, std::function<void(Point, double)> listener) {
        wheelListeners_.add(std::move(key), std::move(listener));
    }

    // Dragging keeps the object's registration point under the pointer.
    void startDrag(const DisplayPtr& object);
    void stopDrag() { dragged_.reset(); }
    DisplayPtr dragged() const { return dragged_.lock(); }

    void setPointerVisible(bool visible) { pointerVisible_ = visible; }
    bool pointerVisible() const { return pointerVisible_; }

    // The topmost visible object under the point that takes touches (none while locked).
    DisplayPtr hitTest(Point p) const;
    // Whether the object under the point shows the button look (hand cursor).
    bool buttonLookAt(Point p) const;

    // Counts the changes that may move what lies under a point without changing the drawing:
    // visibility, the touch switches, the button look, child windows, the lists of children
    // and the input switch. While it and the draw list stay the same, so does every hit test.
    std::uint64_t touchRevision() const { return touchRevision_; }
    void noteTouchChange() { ++touchRevision_; }
    // Counts the changes that may change the draw list: any display property, frame, text,
    // child window or list of children of any object. While it stays the same, so does the
    // draw list.
    std::uint64_t drawRevision() const { return drawRevision_; }
    void noteDrawChange() { ++drawRevision_; }

  private:
    // The last hit test and what it depended on: while the point, the root and both revisions
    // stay the same, so does the answer.
    struct HitMemo {
        Point point;
        const DisplayObject* root = nullptr;
        std::uint64_t touchRevision = 0;
        std::uint64_t drawRevision = 0;
        bool valid = false;
        bool hitSomething = false;
        Handle<DisplayObject> hit;
    };

    void followPointer();
    void dispatch(TouchKind kind, const DisplayPtr& target, Point p);

    Runtime& runtime_;
    bool down_ = false;
    Point pointer_;
    bool inputLocked_ = false;
    bool pointerVisible_ = true;
    std::uint64_t touchRevision_ = 0;
    std::uint64_t drawRevision_ = 0;
    Handle<DisplayObject> pressTarget_;
    Handle<DisplayObject> dragged_;
    mutable HitMemo lastHit_;
    KeyedListeners<Point> releaseListeners_;
    KeyedListeners<Point> moveListeners_;
    KeyedListeners<Point, double> wheelListeners_;
};

}  // namespace rt
