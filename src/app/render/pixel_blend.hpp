// Translucent colour blended over a rectangle of a surface's pixels, bit for bit as SDL's
// software renderer blends a filled rectangle (SDL_BLENDMODE_BLEND), two pixels at a time
// where SDL takes one: the same picture whichever of the two drew it.
#pragma once

#include <SDL.h>

namespace render {

// Whether blendRect can blend into the surface: 32-bit XRGB, the format of window surfaces and
// of the pictures kept for them.
bool canBlendInto(const SDL_Surface* surface);

// Blends `color` (its alpha the coverage) over `rect`, clipped to the surface. The surface must
// be one canBlendInto accepts, and locked if it must be.
void blendRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color color);

}  // namespace render
