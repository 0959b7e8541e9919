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

// One colour and how much of each pixel it covers, in steps of four pixels along the rows: as
// few steps as hold a row's covered pixels, inside the text where there is room. The uncovered
// pixels a step holds (coverage 0) are left as they are when it is stamped, and a step reaching
// past the text's right edge is stamped only inside it.
struct TextCoverage {
    static constexpr int kStep = 4;  // pixels
    struct Step {
        int x = 0;  // its first pixel
        int y = 0;
    };
    int width = 0;
    int height = 0;
    std::uint32_t rgb = 0;               // 0xRRGGBB
    std::vector<Step> steps;             // row by row, left to right, apart
    std::vector<std::uint8_t> coverage;  // kStep for each step, in their order

    std::size_t bytes() const {
        return steps.capacity() * sizeof(Step) + coverage.capacity() * sizeof(std::uint8_t);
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
