// The pixels that flat triangles with whole-pixel corners cover, as rectangles, by the coverage
// rule of SDL's software renderer: a pixel is covered when its centre lies inside a triangle or
// on a top or left edge of it. A shape's triangles are gathered row by row; where they meet or
// overlap on a row the runs are joined, so that each pixel is covered once, and rows covered
// alike are joined into one rectangle. Filling the rectangles costs what the pixels do, where
// SDL's software renderer tests every pixel of each triangle's bounding box.
#pragma once

#include <SDL.h>

#include <vector>

namespace render {

class SpanFill {
  public:
    // Starts a shape; only pixels inside `clip` are kept.
    void begin(const SDL_Rect& clip);
    void add(SDL_Point a, SDL_Point b, SDL_Point c);
    // Appends the pixels the shape covers to `out`, rows from the top, and ends it.
    void finish(std::vector<SDL_FRect>& out);

  private:
    struct Run {
        int x0, x1;  // [x0, x1)
        bool operator==(const Run&) const = default;
    };

    SDL_Rect clip_{};
    std::vector<std::vector<Run>> rows_;  // by row from the clip's top; kept for their capacity
    int firstRow_ = 0;                    // the rows that hold runs: [firstRow_, endRow_)
    int endRow_ = 0;
};

}  // namespace render
