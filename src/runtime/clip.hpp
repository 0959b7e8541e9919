// A timeline clip: frames, labels, frame scripts and the children its content places.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display_object.hpp"
#include "runtime/symbol.hpp"

namespace rt {

class TextField;

class Clip : public DisplayObject {
  public:
    Clip(Runtime& runtime, const Symbol& symbol);

    const Symbol& symbol() const { return *symbol_; }
    int currentFrame() const { return current_; }
    int totalFrames() const { return symbol_->frames; }
    // The label of the last labelled frame at or before the current frame ("" before any).
    std::string currentLabel() const { return symbol_->labelAt(current_); }
    bool isPlaying() const { return playing_; }
    void stop() { playing_ = false; }
    void play() {
        playing_ = true;
        wakeUp();
    }
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);

    // The script runs each time the clip enters `frame`; one script per frame.
    void addFrameScript(int frame, std::function<void()> script);

    std::shared_ptr<Clip> clip(std::string_view name) const { return child<Clip>(name); }
    std::shared_ptr<TextField> textField(std::string_view name) const;

    // Builds frame 1: its children (which run their own frame-1 scripts), then its script.
    void enterFirstFrame();
    void advanceFrame() override;

  protected:
    void forEachOwnShape(const ShapeVisitor& visit) const override;
    void drawOwnShapes(DrawList& out, const Matrix& m, double alpha, bool glow) const override;
    void includeOwnBounds(const Matrix& m, Rect& r) const override;
    bool ownShapesContain(Point local) const override;
    bool hasOwnShapes() const override;

  private:
    void enterFrame(int frame);
    // Creates the children placed on `frame` and destroys those that left it. False when a
    // script run on the way moved this clip to another frame.
    bool syncChildren(int frame, std::uint64_t serial);
    DisplayPtr createPlaced(const Placement& placement);
    int insertionIndex(std::size_t placementIndex) const;
    std::optional<int> resolve(std::string_view label) const;

    const Symbol* symbol_;
    int current_ = 0;
    bool playing_;
    std::uint64_t frameSerial_ = 0;
    std::map<int, std::function<void()>> scripts_;
    std::vector<Handle<DisplayObject>> placed_;  // the live child of each placement
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace rt
