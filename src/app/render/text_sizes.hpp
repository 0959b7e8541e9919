// The pixel size each line of text is rendered at. A text is rendered at its exact size on
// screen, except while that size changes frame after frame (an animation scaling it): then it
// is rendered at the rung at or above it of a ladder of sizes a quarter octave apart and drawn
// scaled down, so that an animation renders a few sizes of a text rather than one a frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace render {

class TextSizes {
  public:
    static constexpr int kMaxPx = 512;  // larger text is stretched from this size
    // A size that moved no more than this since the last frame rests (or eases to rest).
    static constexpr double kSteadyPx = 0.125;
    static constexpr int kRungsPerOctave = 4;

    // What a text is; each style and colour of the same words keeps its own sizes.
    struct Text {
        std::string_view words;
        bool bold = false;
        int align = 0;
        std::uint32_t rgb = 0;
    };

    // A new frame of a window. Until the first call every text is rendered at its exact size.
    void beginFrame();

    // The size to render `text` at when it shows `exactPx` pixels high. It is the exact size
    // (rounded) unless the text was asked for in the last frame, and only at sizes more than
    // kSteadyPx away, and `ownScale` is false (it is not shown at the size it was made at).
    // The same answer for the same question all through a frame.
    int renderPx(const Text& text, double exactPx, bool ownScale);

    // The smallest rung of the ladder at or above `px` (at most kMaxPx).
    static int rungAtOrAbove(double px);
    static int exact(double px);

    std::size_t texts() const { return asked_.size(); }

  private:
    struct Asked {
        std::uint64_t frame = 0;   // the last frame it was asked in
        std::vector<double> last;  // its sizes in the frame before that one
        std::vector<double> now;   // its sizes in `frame`
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    void forgetOld();

    std::unordered_map<std::string, Asked, Hash, std::equal_to<>> asked_;
    std::string key_;  // scratch
    std::uint64_t frame_ = 0;
};

}  // namespace render
