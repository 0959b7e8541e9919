/*
 * Implements a node of the display tree: its transform, children, touch listeners and named
 * values, and the walks that work out bounds, hits and draw commands. Matrices, alpha and glow
 * pass down from parent to child, while changes go up: drawingChanged clears the remembered bounds
 * of the node and its ancestors, and boundsUnder fills them again when next asked. Code that
 * alters the child list calls childrenChanging first, which drops the name index and saves the
 * list for a walk in progress. A removed child is destroyed with its subtree but handed to the
 * runtime to keep until the frame ends.
 */
#include "runtime/display_object.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/runtime.hpp"

namespace rt {

// Brings an angle into the range above -180 up to and including 180: 270 gives -90, -190 gives 170
// and 540 gives 180. fmod keeps the sign and leaves less than a full turn, so one correction is
// enough.
double normaliseRotation(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r > 180.0) r -= 360.0;
    if (r <= -180.0) r += 360.0;
    // Keep 180 rather than -180 for a half turn, as the runtime reports it.
    if (std::abs(r + 180.0) < 1e-9) r = 180.0;
    return r;
}

void DisplayObject::setRotation(double degrees) {
    takeOver(kRotation);
    set(rotation_, normaliseRotation(degrees));
}

// Each property is decided by itself: one the key leaves empty keeps its value, and one that was
// taken over is skipped while the others still follow the keys.
void DisplayObject::applyKeyed(const KeyProps& keyed) {
    if (keyed.x && !takenOver(kX)) set(x_, *keyed.x);
    if (keyed.y && !takenOver(kY)) set(y_, *keyed.y);
    if (keyed.scaleX && !takenOver(kScaleX)) set(scaleX_, *keyed.scaleX);
    if (keyed.scaleY && !takenOver(kScaleY)) set(scaleY_, *keyed.scaleY);
    if (keyed.rotation && !takenOver(kRotation)) set(rotation_, normaliseRotation(*keyed.rotation));
    if (keyed.alpha && !takenOver(kAlpha)) set(alpha_, *keyed.alpha);
}

// Sets the whole transform without taking anything over, so applyKeyed may still change it
// afterwards.
void DisplayObject::place(double px, double py, double sx, double sy, double degrees, double a) {
    x_ = px, y_ = py, scaleX_ = sx, scaleY_ = sy, rotation_ = normaliseRotation(degrees),
    alpha_ = a;
    // The fields are assigned directly above, so the remembered bounds must be cleared here; one
    // call serves all six.
    drawingChanged();
}

// Kind and key together identify a listener. Adding the same pair again keeps the first listener
// and drops the new one, so replacing it takes a removal first.
void DisplayObject::addTouchListener(TouchKind kind, std::string key, TouchListener listener) {
    if (hasTouchListener(kind, key)) return;
    listeners_.push_back({kind, std::move(key), std::move(listener)});
}

void DisplayObject::removeTouchListener(TouchKind kind, std::string_view key) {
    std::erase_if(listeners_,
                  [&](const KeyedListener& l) { return l.kind == kind && l.key == key; });
}

bool DisplayObject::hasTouchListener(TouchKind kind, std::string_view key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const KeyedListener& l) { return l.kind == kind && l.key == key; });
}

void DisplayObject::dispatchTouch(const TouchEvent& event) {
    // Listeners may add or remove listeners while running: work on a copy.
    std::vector<TouchListener> toRun;
    // A listener removed by an earlier one still runs for this event, and one added meanwhile
    // first runs at the next.
    for (const KeyedListener& l : listeners_) {
        if (l.kind == event.kind) toRun.push_back(l.listener);
    }
    TouchEvent local = event;
    // The copy leaves the caller's event unchanged, and its pointer also keeps this object alive
    // until the loop ends. The object must be owned by a shared pointer.
    local.currentTarget = shared_from_this();
    for (const TouchListener& listener : toRun) {
        // A listener may destroy this object; the remaining ones are then not called.
        if (destroyed_) return;
        listener(local);
    }
}

DisplayPtr DisplayObject::childByName(std::string_view childName) const {
    if (children_.size() < kIndexedChildren) {
        for (const DisplayPtr& c : children_) {
            if (c->name_ == childName) return c;
        }
        return nullptr;
    }
    // Built at the first search after a change. Its keys are views of the children's own names and
    // its values are positions, so it holds only while both stay as they are; childrenChanging
    // drops it.
    if (!nameIndex_) {
        nameIndex_ = std::make_unique<std::unordered_map<std::string_view, std::size_t>>();
        nameIndex_->reserve(children_.size());
        // The first of several children of one name is the one found.
        for (std::size_t i = 0; i < children_.size(); ++i) {
            nameIndex_->try_emplace(children_[i]->name_, i);
        }
    }
    const auto it = nameIndex_->find(childName);
    return it == nameIndex_->end() ? nullptr : children_[it->second];
}

// For "a.b" it finds a among the children, then b among those of a. An empty path gives null
// rather than this object, and a dot at the end is ignored because nothing is left to search for.
DisplayPtr DisplayObject::findPath(std::string_view dotted) const {
    DisplayPtr current;
    const DisplayObject* at = this;
    while (!dotted.empty()) {
        const auto dot = dotted.find('.');
        const std::string_view part = dotted.substr(0, dot);
        current = at->childByName(part);
        if (!current) return nullptr;
        at = current.get();
        dotted = dot == std::string_view::npos ? std::string_view{} : dotted.substr(dot + 1);
    }
    return current;
}

bool DisplayObject::windowHides(const DisplayObject& child) const {
    if (!childWindow_) return false;
    const std::optional<Rect> window = stageWindow(parent_ ? parent_->stageMatrix() : Matrix{});
    return outside(*window, child, stageMatrix());
}

// The window is given in the parent's coordinates, so this object's own position does not move it:
// moving the object slides its children past a window that stays in place.
std::optional<Rect> DisplayObject::stageWindow(const Matrix& parentMatrix) const {
    if (!childWindow_) return std::nullopt;
    return parentMatrix.apply(*childWindow_);
}

// The centre of the child's bounds decides, so a child that is partly outside is shown whole or
// not at all.
bool DisplayObject::outside(const Rect& stageWindow, const DisplayObject& child,
                            const Matrix& ownMatrix) {
    return !stageWindow.contains(child.boundsUnder(ownMatrix).centre());
}

// Tests each step of the way up: the window of an ancestor judges its own direct child on the
// path, not this object's bounds.
bool DisplayObject::hiddenByWindow() const {
    for (const DisplayObject* at = this; at->parent_; at = at->parent_) {
        if (at->parent_->windowHides(*at)) return true;
    }
    return false;
}

int DisplayObject::childIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) return static_cast<int>(i);
    }
    return -1;
}

// The index is the position after the child has been taken out: with A, B, C, D, moving A to 2
// gives B, C, A, D. Values beyond the ends are clamped, and an object that is not a child changes
// nothing.
void DisplayObject::setChildIndex(const DisplayObject& child, int newIndex) {
    const int from = childIndex(child);
    if (from < 0) return;
    childrenChanging();
    newIndex = std::clamp(newIndex, 0, numChildren() - 1);
    DisplayPtr moving = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + newIndex, std::move(moving));
}

void DisplayObject::raiseToTop() {
    if (parent_) parent_->setChildIndex(*this, parent_->numChildren() - 1);
}

void DisplayObject::touchesChanged() {
    runtime_->stage().noteTouchChange();
}

// The bounds of descendants need no clearing: they are remembered together with the parent matrix
// they were worked out for, and a moved ancestor gives them another one.
void DisplayObject::drawingChanged() {
    // The bounds of this object and of everything holding it may have moved.
    for (const DisplayObject* at = this; at; at = at->parent_) at->boundsMemo_.valid = false;
    runtime_->stage().noteDrawChange();
}

// Must run before the list is altered, since it saves the children as they were for a walk that is
// reading the live list. Later changes in the same walk find the state Copied and leave the first
// copy alone.
void DisplayObject::childrenChanging() {
    nameIndex_.reset();
    touchesChanged();
    drawingChanged();
    if (walk_ != Walk::Live) return;
    walkCopy_.clear();
    for (const DisplayPtr& c : children_) walkCopy_.push_back(c.get());
    walk_ = Walk::Copied;
}

void DisplayObject::addChildAt(DisplayPtr child, int at) {
    if (child->parent_) child->parent_->removeChild(*child);
    childrenChanging();
    // An index equal to the number of children is allowed and appends.
    at = std::clamp(at, 0, numChildren());
    child->parent_ = this;
    if (!child->still_) wakeUp();
    children_.insert(children_.begin() + at, std::move(child));
}

void DisplayObject::removeChild(const DisplayObject& child) {
    const int at = childIndex(child);
    if (at < 0) return;
    childrenChanging();
    // This copy owns the child once it is erased; the list may have held the last pointer to it,
    // and the caller's reference would then dangle.
    DisplayPtr removed = children_[static_cast<std::size_t>(at)];
    children_.erase(children_.begin() + at);
    removed->parent_ = nullptr;
    removed->destroyTree();
    // Keeps the object alive past this call, because a walk's copy of the list holds plain
    // pointers to it.
    runtime().keepUntilFrameEnds(std::move(removed));
}

// The flag is set before onDestroy, so a call that comes back here from it returns at once. A
// parent is told before its children, which stay in its list.
void DisplayObject::destroyTree() {
    if (destroyed_) return;
    destroyed_ = true;
    onDestroy();
    for (const DisplayPtr& c : children_) c->destroyTree();
}

Matrix DisplayObject::localMatrix() const {
    return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::stageMatrix() const {
    Matrix m = localMatrix();
    // Each ancestor is multiplied on the left, so a point passes through this object's transform
    // first and the topmost one last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

void DisplayObject::includeOwnBounds(const Matrix& m, Rect& r) const {
    forEachOwnShape([&](const Shape& s, const std::string*) { r.include(m.apply(s.bounds())); });
}

// The visibility of this object is left to the caller; hidden children are left out, but children
// with alpha 0 still count.
Rect DisplayObject::boundsUnder(const Matrix& parentMatrix) const {
    // One result is remembered, for one parent matrix. Asking under another matrix works it out
    // afresh and replaces it.
    if (boundsMemo_.valid && parentMatrix.sameAs(boundsMemo_.parentMatrix)) {
        return boundsMemo_.bounds;
    }
    const Matrix m = parentMatrix * localMatrix();
    Rect r;
    includeOwnBounds(m, r);
    for (const DisplayPtr& c : children_) {
        if (c->visible_) r.include(c->boundsUnder(m));
    }
    boundsMemo_ = {parentMatrix, r, true};
    return r;
}

Rect DisplayObject::stageBounds() const {
    return boundsUnder(parent_ ? parent_->stageMatrix() : Matrix{});
}

bool DisplayObject::overlapsBounds(const DisplayObject& other) const {
    return stageBounds().intersects(other.stageBounds());
}

bool DisplayObject::containsStagePoint(Point stagePoint) const {
    return containsUnder(stagePoint, parent_ ? parent_->stageMatrix() : Matrix{});
}

bool DisplayObject::containsUnder(Point stagePoint, const Matrix& parentMatrix) const {
    const Matrix m = parentMatrix * localMatrix();
    // The point is taken back into this object's coordinates, so shapes are tested as authored,
    // whatever the rotation or scale.
    if (ownShapesContain(m.inverse().apply(stagePoint))) return true;
    for (const DisplayPtr& c : children_) {
        if (c->visible_ && c->containsUnder(stagePoint, m)) return true;
    }
    return false;
}

// Leaves children out. Asking for shapes first saves the matrix work for an object that has none.
bool DisplayObject::ownArtContains(Point stagePoint) const {
    return hasOwnShapes() && ownShapesContain(stageMatrix().inverse().apply(stagePoint));
}

bool DisplayObject::ownShapesContain(Point local) const {
    bool hit = false;
    // The walk over the shapes has no early exit; after the first hit the condition merely skips
    // the remaining tests.
    forEachOwnShape([&](const Shape& s, const std::string*) { hit = hit || s.contains(local); });
    return hit;
}

bool DisplayObject::overlapsShape(const DisplayObject& other) const {
    if (!overlapsBounds(other)) return false;
    // Sample the overlap of the two bounding boxes on a fine grid: exact enough for pieces
    // lying on markers, and cheap for the few calls a puzzle makes.
    const Rect a = stageBounds();
    const Rect b = other.stageBounds();
    const Rect both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
    const int steps = 24;
    // Both edges are included, which makes 25 by 25 points. An overlap 48 units wide is sampled
    // every 2 units, so contact narrower than the spacing can be missed.
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            const Point p{both.left + both.width() * i / steps,
                          both.top + both.height() * j / steps};
            if (containsStagePoint(p) && other.containsStagePoint(p)) return true;
        }
    }
    return false;
}

// Every object up to the top must be visible and not destroyed, and the top must be the runtime's
// root; a subtree that was taken out ends at another object. Alpha is not considered.
bool DisplayObject::onScreen() const {
    const DisplayObject* at = this;
    while (at) {
        if (!at->visible_ || at->destroyed_) return false;
        if (!at->parent_) break;
        at = at->parent_;
    }
    const auto root = runtime().root();
    return root && at == root.get();
}

// A value of another type counts as absent: nothing is converted, so a stored text "5" gives the
// fallback.
double DisplayObject::number(std::string_view key, double fallback) const {
    auto it = vars_.find(key);
    if (it == vars_.end()) return fallback;
    const double* n = std::get_if<double>(&it->second);
    return n ? *n : fallback;
}

std::string DisplayObject::text(std::string_view key) const {
    auto it = vars_.find(key);
    if (it == vars_.end()) return {};
    const std::string* t = std::get_if<std::string>(&it->second);
    return t ? *t : std::string{};
}

bool DisplayObject::flag(std::string_view key) const {
    auto it = vars_.find(key);
    if (it == vars_.end()) return false;
    const bool* b = std::get_if<bool>(&it->second);
    return b && *b;
}

void DisplayObject::delay(double ms, std::function<void()> action) {
    runtime().delay(shared_from_this(), ms, std::move(action));
}

// The commands point at the shapes and texts instead of copying them, so the list is good only
// while those stay in place.
void DisplayObject::drawOwnShapes(DrawList& out, const Matrix& m, double alpha, bool glow) const {
    forEachOwnShape([&](const Shape& s, const std::string* text) {
        out.push_back(DrawCommand{&s, text, m, alpha, glow});
    });
}

// Adds an object's own shapes before its children, and children in list order, so later children
// come later in the list. Alpha multiplies on the way down, 0.5 inside 0.5 giving 0.25, and glow
// once set holds for the whole subtree.
void DisplayObject::collectDraw(DrawList& out, const Matrix& parentMatrix, double parentAlpha,
                                bool parentGlow) const {
    if (!visible_ || alpha_ <= 0) return;
    const Matrix m = parentMatrix * localMatrix();
    const double a = parentAlpha * alpha_;
    const bool g = parentGlow || glow_;
    drawOwnShapes(out, m, a, g);
    // Worked out once for all the children, from the same parent matrix that windowHides uses, so
    // drawing and hiddenByWindow agree.
    const std::optional<Rect> window = stageWindow(parentMatrix);
    for (const DisplayPtr& c : children_) {
        // What draws nothing is not looked for in the window.
        if (!c->visible_ || c->alpha_ <= 0) continue;
        if (!window || !outside(*window, *c, m)) c->collectDraw(out, m, a, g);
    }
}

}  // namespace rt
