// What changed between one frame's draw list and the next, and where: the rectangles of output
// pixels that must be painted again. Pure bookkeeping, no SDL.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/draw_list.hpp"

namespace render {

// Rectangles of output pixels to paint again, kept few: one that would add little to another
// is united with it, and at most kMaxRects are kept.
class DamageRects {
  public:
    static constexpr std::size_t kMaxRects = 8;

    // Adds the part of `r` within `output`.
    void add(rt::Rect r, const rt::Rect& output);
    void clear() { rects_.clear(); }
    const std::vector<rt::Rect>& rects() const { return rects_; }

  private:
    std::vector<rt::Rect> rects_;
};

class FrameDamage {
  public:
    // Where a command draws, in output pixels.
    using BoundsOf = std::function<rt::Rect(const rt::DrawCommand&)>;
    static constexpr std::size_t kMaxRects = DamageRects::kMaxRects;

    // Compares `list` with the list of the last call and returns where the two pictures may
    // differ: at most kMaxRects rectangles within `output`, none when the pictures are the same.
    // `boundsOf` is asked only when something differs.
    const std::vector<rt::Rect>& update(const rt::DrawList& list, const rt::Rect& output,
                                        const BoundsOf& boundsOf);
    // Where each command of the last list draws; filled in whenever update() found damage.
    const std::vector<rt::Rect>& bounds() const { return bounds_; }
    // How many leading commands of the last list were the same as in the list before it (all
    // of them when nothing changed, none after a whole repaint).
    std::size_t unchangedHead() const { return head_; }
    // Forgets the last frame: the next update() repaints the whole output.
    void reset() { whole_ = true; }

  private:
    // Everything about a command that decides its pixels.
    struct Drawn {
        const rt::Shape* shape = nullptr;
        rt::Matrix transform;
        double alpha = 0;
        bool glow = false;
        bool contentArt = false;
        std::string text;  // for text commands: what they show
        // The shape's own fields, so another shape that comes to live at the same address is
        // not taken for this one.
        rt::ShapeKind kind = rt::ShapeKind::Rect;
        double x = 0, y = 0, w = 0, h = 0, radius = 0, lineWidth = 0, textSize = 0;
        std::optional<rt::Color> fill, stroke;
        std::size_t points = 0;
        rt::TextAlign align = rt::TextAlign::Left;
        bool bold = false;

        bool operator==(const Drawn& o) const;
        // Whether `cmd` draws what this describes.
        bool draws(const rt::DrawCommand& cmd) const;
        std::size_t hash() const;
    };
    static void describe(const rt::DrawCommand& cmd, Drawn& out);
    void diff(const rt::DrawList& list, const rt::Rect& output, const BoundsOf& boundsOf);

    std::vector<Drawn> last_, next_;
    std::vector<rt::Rect> bounds_, scratch_;  // of the last list; of the one being compared
    DamageRects damage_;
    rt::Rect lastOutput_;
    std::size_t head_ = 0;
    bool whole_ = true;
};

// The smallest rectangle holding both.
rt::Rect unite(const rt::Rect& a, const rt::Rect& b);

}  // namespace render
