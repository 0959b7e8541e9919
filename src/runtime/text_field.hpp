// A text field placed by the content; code changes the text it shows.
#pragma once

#include <string>

#include "runtime/display_object.hpp"
#include "runtime/shape.hpp"

namespace rt {

class TextField : public DisplayObject {
  public:
    TextField(Runtime& runtime, Shape box, std::string text)
        : DisplayObject(runtime), box_(std::move(box)), text_(std::move(text)) {
        setTakesTouches(false);  // shown text is not selectable and lets touches through
    }
    const std::string& text() const { return text_; }
    void setText(std::string text) {
        if (text_ != text) text_ = std::move(text), drawingChanged();
    }

  protected:
    void forEachOwnShape(const ShapeVisitor& visit) const override { visit(box_, &text_); }

  private:
    Shape box_;
    std::string text_;
};

}  // namespace rt
