// Authored content in memory: clip symbols with their timelines, art and child placements.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/shape.hpp"

namespace rt {

struct Symbol;

struct ArtShape {
    Shape shape;
    int firstFrame = 1;
    int lastFrame = 1;

    bool onFrame(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

// Display properties a keyframe may set; unset ones keep their value.
struct KeyProps {
    std::optional<double> x = {}, y = {}, scaleX = {}, scaleY = {}, rotation = {}, alpha = {};
};

struct Keyframe {
    int frame = 1;
    KeyProps props;
};

struct TextSpec {
    Shape box;  // kind Text: size, colour, alignment and box of the field
    std::string value;
};

struct Placement {
    std::string name;
    std::string symbolName;          // as written in the content
    const Symbol* symbol = nullptr;  // resolved from symbolName; null for a text field
    std::optional<TextSpec> text;    // set for a text field
    int firstFrame = 1;
    int lastFrame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool touch = true;
    bool childTouch = true;
    std::vector<Keyframe> keys;  // sorted by frame

    bool onFrame(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    // The properties the keyframes give on the parent's `frame`, if any key applies.
    std::optional<KeyProps> keyedProps(int frame) const;
};

struct Symbol {
    std::string name;
    std::string file;  // content file that defines it, for messages
    int frames = 1;
    bool autoplay = false;        // plays from frame 1 when it comes on screen, else waits there
    bool autoplayStated = false;  // the content says which, rather than leaving the default
    std::map<std::string, int, std::less<>> labels;
    std::vector<ArtShape> art;
    // Where each piece of art draws and where it can be touched (Shape::touchReach), in the
    // symbol's coordinates; filled in by linkContent.
    struct ArtExtent {
        Rect bounds;
        Rect reach;
    };
    std::vector<ArtExtent> artExtents;
    std::vector<Placement> children;

    std::optional<int> labelFrame(std::string_view label) const;
    // Label of the last labelled frame at or before `frame`; "" when there is none.
    std::string labelAt(int frame) const;
};

using SymbolLibrary = std::map<std::string, std::unique_ptr<Symbol>, std::less<>>;

}  // namespace rt
