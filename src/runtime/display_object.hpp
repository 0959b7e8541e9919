// A node of the display list: transform, visibility, touch switches, children and drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "runtime/draw_list.hpp"
#include "runtime/geometry.hpp"
#include "runtime/handle.hpp"
#include "runtime/symbol.hpp"

namespace rt {

class Runtime;
class DisplayObject;

enum class TouchKind { Press, Release, Tap };

struct TouchEvent {
    TouchKind kind = TouchKind::Press;
    Point stagePoint;
    std::shared_ptr<DisplayObject> target;         // topmost object that took the touch
    std::shared_ptr<DisplayObject> currentTarget;  // object whose listener runs
};

using TouchListener = std::function<void(const TouchEvent&)>;
using DisplayPtr = std::shared_ptr<DisplayObject>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    explicit DisplayObject(Runtime& runtime) : runtime_(&runtime) {}
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Runtime& runtime() const { return *runtime_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) {
        name_ = std::move(name);
        if (parent_) parent_->nameIndex_.reset();
    }
    DisplayObject* parent() const { return parent_; }
    bool destroyed() const { return destroyed_; }

    // Display properties, in the parent's coordinates. Rotation is kept in -180..180 degrees.
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    // Setting a property from code takes it over from the timeline: keyframes of the parent
    // no longer move it for as long as the object lives.
    void setX(double v) { takeOver(kX), set(x_, v); }
    void setY(double v) { takeOver(kY), set(y_, v); }
    void setPosition(double px, double py) { setX(px), setY(py); }
    void setScaleX(double v) { takeOver(kScaleX), set(scaleX_, v); }
    void setScaleY(double v) { takeOver(kScaleY), set(scaleY_, v); }
    void setScale(double v) { setScaleX(v), setScaleY(v); }
    void setRotation(double degrees);
    void setAlpha(double v) { takeOver(kAlpha), set(alpha_, v); }
    void setVisible(bool v) {
        if (visible_ != v) visible_ = v, touchesChanged(), drawingChanged();
    }
    bool glow() const { return glow_; }
    void setGlow(bool on) {
        if (glow_ != on) glow_ = on, drawingChanged();
    }

    // Touch switches and listeners. A listener is registered under a key; registering the same
    // key again for the same kind replaces nothing and adds nothing.
    bool takesTouches() const { return takesTouches_; }
    void setTakesTouches(bool on) {
        if (takesTouches_ != on) takesTouches_ = on, touchesChanged();
    }
    bool childrenTakeTouches() const { return childrenTakeTouches_; }
    void setChildrenTakeTouches(bool on) {
        if (childrenTakeTouches_ != on) childrenTakeTouches_ = on, touchesChanged();
    }
    bool buttonLook() const { return buttonLook_; }
    void setButtonLook(bool on) {
        if (buttonLook_ != on) buttonLook_ = on, touchesChanged();
    }
    void addTouchListener(TouchKind kind, std::string key, TouchListener listener);
    void removeTouchListener(TouchKind kind, std::string_view key);
    bool hasTouchListener(TouchKind kind, std::string_view key) const;
    bool hasTouchListeners() const { return !listeners_.empty(); }
    void dispatchTouch(const TouchEvent& event);

    // Children in depth order: index 0 is the bottom.
    const std::vector<DisplayPtr>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayPtr childByName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> child(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(childByName(name));
    }
    // Follows instance names joined by dots from this object ("pannals.content.md3").
    DisplayPtr findPath(std::string_view dotted) const;
    int childIndex(const DisplayObject& child) const;  // -1 when not a child
    void setChildIndex(const DisplayObject& child, int index);
    int index() const { return parent_ ? parent_->childIndex(*this) : -1; }
    void raiseToTop();
    void addChildAt(DisplayPtr child, int index);
    void removeChild(const DisplayObject& child);

    // Geometry in stage coordinates.
    Matrix localMatrix() const;
    Matrix stageMatrix() const;
    Point localToStage(Point p) const { return stageMatrix().apply(p); }
    Point stageToLocal(Point p) const { return stageMatrix().inverse().apply(p); }
    Rect stageBounds() const;
    bool overlapsBounds(const DisplayObject& other) const;
    // Whether the drawn shapes of this object or its visible children contain the stage point.
    bool containsStagePoint(Point stagePoint) const;
    // The same for its own art only, without its children.
    bool ownArtContains(Point stagePoint) const;
    // Whether some drawn shape of this object overlaps some drawn shape of `other`.
    bool overlapsShape(const DisplayObject& other) const;
    // Visible itself, every ancestor visible, and attached to the stage's root.
    bool onScreen() const;

    // A window, in the parent's coordinates, through which this object's children are seen: a
    // child whose centre lies outside it is neither drawn nor touched (a scrolling list).
    void setChildWindow(std::optional<Rect> windowInParent) {
        childWindow_ = windowInParent;
        touchesChanged();
        drawingChanged();
    }
    // Whether `child` of this object lies outside the window.
    bool windowHides(const DisplayObject& child) const;
    // For a walk down the display list: the window on the stage under this object's parent's
    // stage matrix (none without a window), and whether `child`, under this object's stage
    // matrix `ownMatrix`, lies outside it.
    std::optional<Rect> stageWindow(const Matrix& parentMatrix) const;
    static bool outside(const Rect& stageWindow, const DisplayObject& child,
                        const Matrix& ownMatrix);
    // Whether some ancestor's window hides this object.
    bool hiddenByWindow() const;

    // Fields that game code keeps on an object: numbers, texts and booleans.
    using Var = std::variant<double, std::string, bool>;
    std::map<std::string, Var, std::less<>>& vars() { return vars_; }
    double number(std::string_view key, double fallback = 0) const;
    std::string text(std::string_view key) const;
    bool flag(std::string_view key) const;

    // A one-shot delay that belongs to this object: it never runs once the object is gone.
    void delay(double ms, std::function<void()> action);

    // The timeline's keyframes, applied only to properties code has not taken over.
    void applyKeyed(const KeyProps& keyed);
    // The instance's placement, set by the content before code sees the object.
    void place(double px, double py, double sx, double sy, double degrees, double a);

    void collectDraw(DrawList& out, const Matrix& parentMatrix, double parentAlpha,
                     bool parentGlow = false) const;

    // Called once per content frame by the stage (clips play their timelines).
    virtual void advanceFrame() {}
    // Whether advancing this object and everything in it does nothing (no clip in it plays):
    // then the frame walk passes it by.
    bool still() const { return still_; }

  protected:
    // The children as they were when the walk began, whatever scripts do to the list during
    // it: the list itself until it first changes, a copy taken just before that after. One walk
    // at a time per object.
    class ChildWalk {
      public:
        explicit ChildWalk(DisplayObject& parent) : parent_(parent) {
            parent_.walk_ = Walk::Live;
            parent_.walkCopy_.clear();
        }
        ~ChildWalk() { parent_.walk_ = Walk::None; }
        ChildWalk(const ChildWalk&) = delete;
        ChildWalk& operator=(const ChildWalk&) = delete;
        std::size_t size() const {
            return parent_.walk_ == Walk::Copied ? parent_.walkCopy_.size()
                                                 : parent_.children_.size();
        }
        DisplayObject* at(std::size_t i) const {
            return parent_.walk_ == Walk::Copied ? parent_.walkCopy_[i]
                                                 : parent_.children_[i].get();
        }

      private:
        DisplayObject& parent_;
    };

    using ShapeVisitor = std::function<void(const Shape&, const std::string* text)>;
    // What it gives changes only with a call to drawingChanged (bounds are kept until then).
    virtual void forEachOwnShape(const ShapeVisitor& visit) const = 0;
    // The draw commands of its own shapes; the same as forEachOwnShape gives, without a
    // visitor per shape where an object knows its shapes (the draw list runs every frame).
    virtual void drawOwnShapes(DrawList& out, const Matrix& m, double alpha, bool glow) const;
    // Adds where its own shapes draw under `m` to `r`; the same as forEachOwnShape gives,
    // quicker where an object knows its shapes' bounds (a window's test runs every frame).
    virtual void includeOwnBounds(const Matrix& m, Rect& r) const;
    // Whether one of its own shapes contains the point, in this object's coordinates; the
    // same as forEachOwnShape gives, quicker where an object knows where its shapes reach.
    virtual bool ownShapesContain(Point local) const;
    // Whether forEachOwnShape gives any shape at all.
    virtual bool hasOwnShapes() const { return true; }
    virtual void onDestroy() {}

    // Marks this object and everything in it destroyed; handles to them read empty from now on.
    void destroyTree();
    // Tells the stage that the draw list may have changed (see Stage::drawRevision).
    void drawingChanged();
    // Something in this object plays again: it and its ancestors are walked each frame.
    void wakeUp() {
        for (DisplayObject* at = this; at && at->still_; at = at->parent_) at->still_ = false;
    }
    void becomeStill() { still_ = true; }
    // Made so by a clip: walked until it finds itself still.
    void startAwake() { still_ = false; }
    // Stage bounds and point test of this object and its visible children, under the stage
    // matrix of its parent.
    Rect boundsUnder(const Matrix& parentMatrix) const;
    bool containsUnder(Point stagePoint, const Matrix& parentMatrix) const;

  private:
    enum Property : unsigned {
        kX = 1,
        kY = 2,
        kScaleX = 4,
        kScaleY = 8,
        kRotation = 16,
        kAlpha = 32
    };
    void takeOver(Property p) { takenOver_ |= p; }
    // Called before every change to the list of children.
    void childrenChanging();
    // Tells the stage that what lies under a point may have changed without the drawing
    // showing it (see Stage::touchRevision).
    void touchesChanged();
    void set(double& field, double v) {
        if (field != v) field = v, drawingChanged();
    }
    // Bounds and name lookups are asked for far more often than what they depend on changes.
    static constexpr std::size_t kIndexedChildren = 16;  // fewer children: looked through
    // The last bounds boundsUnder found and the parent matrix they were for.
    struct BoundsMemo {
        Matrix parentMatrix;
        Rect bounds;
        bool valid = false;
    };
    bool takenOver(Property p) const { return (takenOver_ & p) != 0; }

    Runtime* runtime_;
    std::string name_;
    DisplayObject* parent_ = nullptr;
    std::vector<DisplayPtr> children_;
    enum class Walk : std::uint8_t { None, Live, Copied };
    Walk walk_ = Walk::None;
    std::vector<DisplayObject*> walkCopy_;
    bool destroyed_ = false;
    bool still_ = true;  // see still(); a plain object never moves by itself
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    unsigned takenOver_ = 0;
    std::optional<Rect> childWindow_;
    bool visible_ = true;
    bool glow_ = false;
    bool takesTouches_ = true;
    bool childrenTakeTouches_ = true;
    bool buttonLook_ = false;
    struct KeyedListener {
        TouchKind kind;
        std::string key;
        TouchListener listener;
    };
    std::vector<KeyedListener> listeners_;
    std::map<std::string, Var, std::less<>> vars_;
    // Forgotten whenever the object or anything in it changes (drawingChanged).
    mutable BoundsMemo boundsMemo_;
    // The index in children_ of the first child of each name, for objects with many children;
    // made on a lookup, dropped when the children or their names change.
    mutable std::unique_ptr<std::unordered_map<std::string_view, std::size_t>> nameIndex_;
};

// Rotation in degrees brought into -180..180.
double normaliseRotation(double degrees);

}  // namespace rt
