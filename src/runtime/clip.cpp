#include "runtime/clip.hpp"

#include <algorithm>

#include "runtime/runtime.hpp"
#include "runtime/text_field.hpp"

namespace rt {
namespace {
void applyKeys(DisplayObject& object, const Placement& placement, int frame) {
    if (const auto keyed = placement.keyedProps(frame)) object.applyKeyed(*keyed);
}
}  // namespace

Clip::Clip(Runtime& runtime, const Symbol& symbol)
    : DisplayObject(runtime),
      symbol_(&symbol),
      playing_(symbol.autoplay),
      placed_(symbol.children.size()) {
    startAwake();
}

std::shared_ptr<TextField> Clip::textField(std::string_view name) const {
    return child<TextField>(name);
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}

std::optional<int> Clip::resolve(std::string_view label) const {
    auto frame = symbol_->labelFrame(label);
    if (!frame) {
        runtime().log("clip " + name() + " (" + symbol_->name + ") has no label \"" +
                      std::string(label) + "\"");
    }
    return frame;
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != current_) enterFrame(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    if (auto frame = resolve(label)) gotoAndStop(*frame);
}

void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    wakeUp();
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != current_) enterFrame(frame);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (auto frame = resolve(label)) gotoAndPlay(*frame);
}

void Clip::enterFirstFrame() {
    if (current_ == 0) enterFrame(1);
}

void Clip::enterFrame(int frame) {
    // A script that removes this clip from the display list does not free it: the runtime
    // keeps removed objects until the frame is over.
    const std::uint64_t serial = ++frameSerial_;
    if (current_ != frame) current_ = frame, drawingChanged();
    if (!syncChildren(frame, serial)) return;
    auto script = scripts_.find(frame);
    if (script != scripts_.end()) {
        auto run = script->second;  // the script may replace itself
        run();
    }
}

bool Clip::syncChildren(int frame, std::uint64_t serial) {
    const auto& placements = symbol_->children;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (placements[i].onFrame(frame)) continue;
        if (DisplayObject* gone = placed_[i].get()) removeChild(*gone);
        placed_[i].reset();
    }
    // Every child of the frame exists before the first of their frame-1 scripts runs, so a
    // script can reach its siblings.
    std::vector<std::shared_ptr<Clip>> fresh;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& placement = placements[i];
        if (!placement.onFrame(frame)) continue;
        if (DisplayObject* staying = placed_[i].get()) {
            applyKeys(*staying, placement, frame);
            continue;
        }
        DisplayPtr created = createPlaced(placement);
        addChildAt(created, insertionIndex(i));
        placed_[i] = created;
        applyKeys(*created, placement, frame);
        if (auto createdClip = std::dynamic_pointer_cast<Clip>(created)) {
            fresh.push_back(std::move(createdClip));
        }
    }
    for (const auto& child : fresh) {
        if (child->parent() != this) continue;  // removed by a sibling's script
        child->enterFirstFrame();
        if (destroyed() || serial != frameSerial_) return false;
    }
    return true;
}

DisplayPtr Clip::createPlaced(const Placement& placement) {
    DisplayPtr object;
    if (placement.text) {
        object = std::make_shared<TextField>(runtime(), placement.text->box, placement.text->value);
    } else {
        object = runtime().createClip(*placement.symbol);
    }
    object->setName(placement.name);
    object->place(placement.x, placement.y, placement.scaleX, placement.scaleY, placement.rotation,
                  placement.alpha);
    object->setVisible(placement.visible);
    // A clip class may already have turned touches off for all its instances.
    object->setTakesTouches(object->takesTouches() && placement.touch);
    object->setChildrenTakeTouches(object->childrenTakeTouches() && placement.childTouch);
    return object;
}

int Clip::insertionIndex(std::size_t placementIndex) const {
    // Right above the nearest lower placement that is on screen, else at the bottom.
    for (std::size_t i = placementIndex; i-- > 0;) {
        if (DisplayObject* below = placed_[i].get()) {
            const int at = childIndex(*below);
            if (at >= 0) return at + 1;
        }
    }
    return 0;
}

void Clip::advanceFrame() {
    // Nothing in a still subtree moves until something in it plays again (wakeUp).
    if (still()) return;
    // The children as the frame begins are advanced after this clip's own frame; those its
    // scripts add wait for the next frame, those they remove are not advanced. Removed objects
    // live on until the frame is over, so plain pointers to them stay good.
    const ChildWalk walk(*this);
    if (playing_ && totalFrames() > 1) {
        enterFrame(current_ >= totalFrames() ? 1 : current_ + 1);
    }
    for (std::size_t i = 0; i < walk.size() && !destroyed(); ++i) {
        DisplayObject* c = walk.at(i);
        if (c->parent() == this && !c->destroyed()) c->advanceFrame();
    }
    if (destroyed() || (playing_ && totalFrames() > 1)) return;
    for (const DisplayPtr& c : children()) {
        if (!c->still()) return;
    }
    becomeStill();
}

void Clip::forEachOwnShape(const ShapeVisitor& visit) const {
    for (const ArtShape& art : symbol_->art) {
        if (art.onFrame(current_)) visit(art.shape, nullptr);
    }
}

void Clip::includeOwnBounds(const Matrix& m, Rect& r) const {
    // Symbols made by hand rather than linked know no bounds of their art.
    const std::vector<ArtShape>& art = symbol_->art;
    const bool known = symbol_->artExtents.size() == art.size();
    for (std::size_t i = 0; i < art.size(); ++i) {
        if (art[i].onFrame(current_)) {
            r.include(m.apply(known ? symbol_->artExtents[i].bounds : art[i].shape.bounds()));
        }
    }
}

bool Clip::hasOwnShapes() const {
    return std::any_of(symbol_->art.begin(), symbol_->art.end(),
                       [this](const ArtShape& art) { return art.onFrame(current_); });
}

bool Clip::ownShapesContain(Point local) const {
    // Symbols made by hand rather than linked know no reach of their art.
    const std::vector<ArtShape>& art = symbol_->art;
    const bool known = symbol_->artExtents.size() == art.size();
    for (std::size_t i = 0; i < art.size(); ++i) {
        if (!art[i].onFrame(current_)) continue;
        if (known && !symbol_->artExtents[i].reach.contains(local)) continue;
        if (art[i].shape.contains(local)) return true;
    }
    return false;
}

void Clip::drawOwnShapes(DrawList& out, const Matrix& m, double alpha, bool glow) const {
    for (const ArtShape& art : symbol_->art) {
        if (art.onFrame(current_)) {
            out.push_back(DrawCommand{&art.shape, nullptr, m, alpha, glow, true});
        }
    }
}

}  // namespace rt
