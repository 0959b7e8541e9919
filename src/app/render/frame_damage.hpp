// What changed between one frame's draw list and the next, and where: the rectangles of output
// pixels that must be painted again. Pure bookkeeping, no SDL.
#pragma once

#include <cstdint>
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

// How far every pixel a command draws moved, in whole output pixels.
struct WholeMove {
    int dx = 0, dy = 0;
    bool operator==(const WholeMove&) const = default;
};

// What the damage asks about a command, in output pixels.
class CommandPixels {
  public:
    // Where the command draws (empty when it draws nothing).
    virtual rt::Rect bounds(const rt::DrawCommand& cmd) = 0;
    // A rectangle of whole pixels it paints in opaque colour whatever lay beneath (empty when
    // there is none).
    virtual rt::Rect cover(const rt::DrawCommand& cmd) = 0;
    // A rectangle that holds where a command drawing within `bounds` draws once moved by
    // `shift` stage units, nothing else about it changed.
    virtual rt::Rect moved(const rt::Rect& bounds, rt::Point shift) = 0;
    // Whether a command that only moved, from where `was` placed it, draws the very same
    // pixels as before moved by whole pixels, and by how many; none where it cannot tell.
    // Where it does, `bounds` becomes bounds(now).
    virtual std::optional<WholeMove> wholeMove(const rt::DrawCommand& now, const rt::Matrix& was,
                                               rt::Rect& bounds) {
        (void)now, (void)was, (void)bounds;
        return std::nullopt;
    }
    // A rectangle of whole pixels the command paints in one opaque colour (empty when none).
    virtual rt::Rect plainArea(const rt::DrawCommand& cmd) {
        (void)cmd;
        return {};
    }

  protected:
    ~CommandPixels() = default;
};

class FrameDamage {
  public:
    static constexpr std::size_t kMaxRects = DamageRects::kMaxRects;

    // Part of the new picture that is the old one's pixels moved by whole pixels (a page
    // scrolling over a plain box): `area` is where they go, whole pixels within the output, and
    // they come from `area` less the move. Of it only the bands of rows in `rows`, from the top,
    // show anything but the box, now or before; the rest stays as it is.
    struct Shift {
        rt::Rect area;
        WholeMove by;
        std::vector<rt::Rect> rows;
    };

    // Compares `list` with the list of the last call and returns where the two pictures may
    // differ: at most kMaxRects rectangles within `output`, none when the pictures are the same.
    // `pixels` is asked only about commands that changed, and only when something did.
    // Where shifts are allowed, the damage leaves out what shift() says to move instead.
    const std::vector<rt::Rect>& update(const rt::DrawList& list, const rt::Rect& output,
                                        CommandPixels& pixels);
    // Whether update() may answer with a shift: the one who paints can move pixels it shows.
    void allowShifts(bool allowed) { shiftsAllowed_ = allowed; }
    // The part of the last update's picture to move rather than paint, if any.
    const std::optional<Shift>& shift() const { return shift_; }
    // Where each command of the last list draws; filled in whenever update() found damage. A
    // command that moved wholly outside the output may be given more than it covers.
    const std::vector<rt::Rect>& bounds() const { return bounds_; }
    // What each command of the last list paints in opaque colour whatever lay beneath: a
    // rectangle of whole pixels, empty where there is none (or none known).
    const std::vector<rt::Rect>& covers() const { return covers_; }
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
        std::uint64_t pointsPrint = 0;  // of the points, bit for bit
        rt::TextAlign align = rt::TextAlign::Left;
        bool bold = false;

        bool operator==(const Drawn& o) const;
        // The same but for where it is placed: moved, not turned, scaled or changed.
        bool onlyMovedFrom(const Drawn& o) const;
        // Whether `cmd` draws what this describes.
        bool draws(const rt::DrawCommand& cmd) const;
        std::size_t hash() const;
    };
    static void describe(const rt::DrawCommand& cmd, Drawn& out);
    // Between the unchanged head and tail: which commands were kept, which came and went.
    void diff(const rt::DrawList& list, const rt::Rect& output, CommandPixels& pixels);
    // Where the k-th command of the middle draws, which only moved from the k-th of the old
    // middle, when that lies wholly outside the output: then its exact bounds make no
    // difference.
    std::optional<rt::Rect> unseenMove(std::size_t k, const rt::Rect& output,
                                       CommandPixels& pixels) const;
    // Of the commands that moved by whole pixels, those that moved alike are shifted over the
    // plain box beneath them where there is one; the others damage as any change does.
    void shiftMoves(const rt::DrawList& list, const rt::Rect& output, CommandPixels& pixels);
    // Gives the commands up to moved_[from..] the damage of any other change.
    void damageMoves(std::size_t from, const rt::Rect& output);
    // Adds the parts of `r` around `hole`, which meets it, as addUncovered() does.
    void addAround(const rt::Rect& r, const rt::Rect& hole, std::size_t firstCover,
                   const rt::Rect& output);
    // Adds the part of `r` that no cover of the tail from `firstCover` on hides.
    void addUncovered(const rt::Rect& r, std::size_t firstCover, const rt::Rect& output);
    // The last list becomes `list`: its head and tail kept, the middle as described now.
    void keepMiddle();

    std::vector<Drawn> last_, middle_;  // the last list; the changed middle of this one
    // Of each command of the last list: where it draws, and what it covers.
    std::vector<rt::Rect> bounds_, covers_;
    std::vector<rt::Rect> middleBounds_, middleCovers_;
    std::vector<rt::Rect> tailCovers_;  // this frame's: what the unchanged tail hides
    // Scratch of diff(): the old middle's commands by hash, and which of them are kept.
    std::vector<std::pair<std::size_t, std::size_t>> byHash_;
    std::vector<char> kept_;     // of the old middle: 1 kept, 2 moved by whole pixels
    std::vector<char> changed_;  // of the middle: damaged where it draws
    // Scratch of diff(): the commands of the middle that moved by whole pixels.
    struct Moved {
        std::size_t k = 0;  // in the middle
        WholeMove by;
    };
    std::vector<Moved> moved_;
    std::vector<char> rowsMoved_;  // scratch of shiftMoves(): by row of the shift's area
    std::optional<Shift> shift_;
    bool shiftsAllowed_ = false;
    DamageRects damage_;
    rt::Rect lastOutput_;
    std::size_t head_ = 0, tail_ = 0;
    int budget_ = 0;  // pieces addUncovered may still cut this frame
    bool whole_ = true;
};

// The smallest rectangle holding both.
rt::Rect unite(const rt::Rect& a, const rt::Rect& b);

}  // namespace render
