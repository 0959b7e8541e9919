// A rendered line of text kept as its coverage, and drawn by blending that straight into a
// window's surface: bit for bit as SDL's software renderer copies the same text's texture
// (SDL_BLENDMODE_BLEND, with or without an alpha modulation), four or eight pixels at a time,
// and only where the text covers anything.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/render/pixel_blend.hpp"

namespace render {

// One colour and how much of each pixel it covers, as runs along each row. A run holds a row's
// covered pixels and the few uncovered ones between them (coverage 0, left as they are when
// stamped), and is a whole number of four-pixel steps long where the text is wide enough.
struct TextCoverage {
    struct Run {
        int y = 0;
        int x = 0;
        int length = 0;
        std::size_t first = 0;  // its first pixel's coverage in `coverage`
    };
    int width = 0;
    int height = 0;
    std::uint32_t rgb = 0;  // 0xRRGGBB
    std::vector<Run> runs;  // row by row, left to right, apart
    std::vector<std::uint8_t> coverage;

    std::size_t bytes() const {
        return runs.capacity() * sizeof(Run) + coverage.capacity() * sizeof(std::uint8_t);
    }
};

// The coverage of a rendered line of text: a 32-bit surface with alpha whose every covered
// pixel has the same colour (what SDL_ttf's blended rendering makes). Empty (width 0) when the
// surface is not such a one.
TextCoverage coverageOf(const SDL_Surface* text);

// Blends `text` at `at` (its top left corner) into `surface`, within `clip`, its coverage
// times `alpha`, the quickest way the machine runs. The surface must be one canBlendInto
// accepts, and locked if it must be.
void stampText(SDL_Surface* surface, const TextCoverage& text, SDL_Point at, const SDL_Rect& clip,
               std::uint8_t alpha);
// The same with the given steps, which canRun must allow.
void stampText(SDL_Surface* surface, const TextCoverage& text, SDL_Point at, const SDL_Rect& clip,
               std::uint8_t alpha, BlendSteps steps);

}  // namespace render
