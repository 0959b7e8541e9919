// Flat colour written straight into a surface's pixels, bit for bit as SDL's software renderer
// fills a rectangle: translucent colour blended (SDL_BLENDMODE_BLEND) several pixels a step,
// opaque colour stored. The same picture whichever of the two drew it.
#pragma once

#include <SDL.h>

// The AVX2 steps are compiled on x86 only (not for the web), and chosen where the machine runs
// them.
#if defined(__x86_64__) || defined(__i386__)
#define ER_BLEND_AVX2 1
#endif

namespace render {

// Whether blendRect and fillRect can draw into the surface: 32-bit XRGB, the format of window
// surfaces and of the pictures kept for them.
bool canBlendInto(const SDL_Surface* surface);

// How blendRect and stampText step along a row: four pixels at a time on any machine, or eight
// with AVX2; fillRect stores 16 or 32 bytes at a time.
enum class BlendSteps { Plain, Avx2 };
// Whether this machine can run `steps`.
bool canRun(BlendSteps steps);

// Blends `color` (its alpha the coverage) over `rect`, clipped to the surface, the quickest way
// the machine runs. The surface must be one canBlendInto accepts, and locked if it must be.
void blendRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color color);
// The same with the given steps, which canRun must allow.
void blendRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color color, BlendSteps steps);

// Stores `color` (its alpha ignored) over `rect`, clipped to the surface; the same conditions.
void fillRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color color);
void fillRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color color, BlendSteps steps);

}  // namespace render
