// The rectangles of flat shapes drawn in frames before, kept from frame to frame. A mesh drawn
// again with its corners on the same whole pixels relative to one another (the same matrix, or
// one moved by whole pixels) covers the same pixels moved alike: its rectangles are moved and
// clipped rather than made again, so a still shape under a repainted area costs no
// rasterising. They are kept whole and clipped as they are handed out, so one entry serves
// every clip.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/render/span_fill.hpp"

namespace render {

class KeptSpans {
  public:
    // The triangles of a shape: by `indices` into its corners, three a triangle, or where
    // `convex`, the corners in order are those of a convex polygon.
    struct Triangles {
        const std::vector<int>& indices;
        bool convex = false;
    };

    // Appends the rectangles that the triangles over `corners` cover inside `clip` to `out`,
    // rows from the top. `id` names the triangles for as long as they stay the same, and is
    // never used again for others; 0: made afresh and not kept.
    void fill(std::uint64_t id, const std::vector<SDL_Point>& corners, Triangles triangles,
              const SDL_Rect& clip, std::vector<SDL_FRect>& out);
    // Drops what has not been asked for in a while.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

  private:
    // The triangles and a hash of their corners relative to the first.
    struct Key {
        std::uint64_t id = 0;
        std::uint64_t corners = 0;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::vector<SDL_Point> corners;  // less the first corner
        std::vector<SDL_Rect> rects;     // likewise
        bool made = false;               // rects made: the second time they were asked for
        std::uint64_t usedInFrame = 0;
    };
    void rasterise(const std::vector<SDL_Point>& corners, Triangles triangles, const SDL_Rect& clip,
                   std::vector<SDL_FRect>& out);
    // The entry for `id` with `corners`, its rectangles made the second time it is asked for (a
    // shape that moves each frame is never rasterised whole); null until then, and where the
    // shape is too large to keep whole.
    const Entry* entryFor(std::uint64_t id, const std::vector<SDL_Point>& corners,
                          Triangles triangles);

    SpanFill spans_;
    std::unordered_map<Key, Entry, Hash> entries_;
    std::vector<SDL_FRect> made_;  // scratch
    std::size_t kept_ = 0;         // corners and rectangles in all entries
    std::uint64_t frame_ = 1;
};

}  // namespace render
