// Rounding to whole pixels and clipping rectangles, inlined where a frame does them thousands of
// times (without SSE4.1 std::round is a call into libm, SDL_IntersectRect one into SDL).
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace render {

// std::round, the same for every value: halves away from zero, the sign of zero kept.
inline double roundHalfAway(double v) {
    constexpr double kWhole = 4503599627370496.0;  // 2^52: from here on every double is whole
    if (!(std::abs(v) < kWhole)) return std::round(v);
    const double whole = static_cast<double>(static_cast<std::int64_t>(v));  // toward zero
    const double fraction = v - whole;                                       // exact
    const double rounded = fraction >= 0.5 ? whole + 1 : fraction <= -0.5 ? whole - 1 : whole;
    return std::copysign(rounded, v);
}

// `r` cut to `clip`, as SDL_IntersectRect does; false (and `r` left as it was) when they do not
// meet.
inline bool clipRect(SDL_Rect& r, const SDL_Rect& clip) {
    const int left = std::max(r.x, clip.x), top = std::max(r.y, clip.y);
    const int right = std::min(r.x + r.w, clip.x + clip.w);
    const int bottom = std::min(r.y + r.h, clip.y + clip.h);
    if (right <= left || bottom <= top) return false;
    r = {left, top, right - left, bottom - top};
    return true;
}

}  // namespace render
