#include "app/render/text_stamp.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace render {
namespace {

// Two pixels' bytes, and the same widened for the arithmetic.
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Words8 = std::uint16_t __attribute__((vector_size(16)));

// a * b / 255 rounded down, as SDL has it; exact for every product of two bytes.
template <class T>
T mulDiv255(T a, T b) {
    const T x = a * b;
    return (x + 1 + (x >> 8)) >> 8;
}

// SDL blends a texture's own alpha as its MMX blitter does: out = c * a / 256 + d * (255 - a)
// / 256, each rounded down, with opaque pixels copied. With an alpha modulation it takes the
// generic path: a' = a * m / 255, out = c * a' / 255 + d * (255 - a') / 255.
template <bool Modulated>
struct Blend {
    std::uint16_t modulation;

    std::uint16_t alphaOf(std::uint8_t coverage) const {
        if constexpr (Modulated) {
            return mulDiv255<std::uint16_t>(coverage, modulation);
        } else {
            return coverage;
        }
    }
    template <class T>
    static T mix(T c, T d, T a) {
        if constexpr (Modulated) {
            return mulDiv255<T>(c, a) + mulDiv255<T>(d, 255 - a);
        } else {
            return ((c * a) >> 8) + ((d * (255 - a)) >> 8);
        }
    }

    void run(std::uint8_t* p, const std::uint8_t* coverage, int n, const Words8& colour,
             const std::uint8_t (&bgr)[3]) const {
        constexpr Words8 kNoX = {255, 255, 255, 0, 255, 255, 255, 0};
        int i = 0;
        for (; i + 2 <= n; i += 2, p += 8) {
            const std::uint16_t a0 = alphaOf(coverage[i]), a1 = alphaOf(coverage[i + 1]);
            const Words8 a = {a0, a0, a0, a0, a1, a1, a1, a1};
            Bytes8 in;
            std::memcpy(&in, p, sizeof in);
            Words8 out = mix(colour, __builtin_convertvector(in, Words8), a);
            if constexpr (!Modulated) {
                const Words8 opaque = __builtin_convertvector(a == 255, Words8);
                out = (colour & opaque) | (out & ~opaque);
            }
            const Bytes8 packed = __builtin_convertvector(out & kNoX, Bytes8);
            std::memcpy(p, &packed, sizeof packed);
        }
        for (; i < n; ++i, p += 4) {
            const std::uint16_t a = alphaOf(coverage[i]);
            for (int c = 0; c < 3; ++c) {
                p[c] = static_cast<std::uint8_t>(
                    !Modulated && a == 255 ? bgr[c] : mix<std::uint16_t>(bgr[c], p[c], a));
            }
            p[3] = 0;
        }
    }
};

template <bool Modulated>
void stampRuns(SDL_Surface* surface, const TextCoverage& text, SDL_Point at, const SDL_Rect& area,
               std::uint8_t alpha) {
    const std::uint8_t bgr[3] = {static_cast<std::uint8_t>(text.rgb),
                                 static_cast<std::uint8_t>(text.rgb >> 8),
                                 static_cast<std::uint8_t>(text.rgb >> 16)};
    const Words8 colour = {bgr[0], bgr[1], bgr[2], 0, bgr[0], bgr[1], bgr[2], 0};
    const Blend<Modulated> blend{alpha};
    // Rows and columns of the text itself.
    const int top = area.y - at.y, bottom = top + area.h;
    const int left = area.x - at.x, right = left + area.w;
    auto run = std::lower_bound(text.runs.begin(), text.runs.end(), top,
                                [](const TextCoverage::Run& r, int y) { return r.y < y; });
    for (; run != text.runs.end() && run->y < bottom; ++run) {
        const int from = std::max(run->x, left);
        const int to = std::min(run->x + run->length, right);
        if (from >= to) continue;
        auto* p = static_cast<std::uint8_t*>(surface->pixels) + (at.y + run->y) * surface->pitch +
                  (at.x + from) * 4;
        blend.run(p, text.coverage.data() + run->first + (from - run->x), to - from, colour, bgr);
    }
}

}  // namespace

TextCoverage coverageOf(const SDL_Surface* text) {
    TextCoverage out;
    if (!text || text->format->BytesPerPixel != 4 || text->format->Amask == 0) return out;
    const SDL_PixelFormat& f = *text->format;
    const std::uint32_t colourMask = f.Rmask | f.Gmask | f.Bmask;
    bool coloured = false;
    std::uint32_t colour = 0;
    for (int y = 0; y < text->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(text->pixels) + y * text->pitch);
        for (int x = 0; x < text->w;) {
            if ((row[x] & f.Amask) == 0) {
                ++x;
                continue;
            }
            TextCoverage::Run r{y, x, 0, out.coverage.size()};
            for (; x < text->w && (row[x] & f.Amask) != 0; ++x) {
                if (!coloured) colour = row[x] & colourMask;
                coloured = true;
                if ((row[x] & colourMask) != colour) return {};  // more than one colour
                out.coverage.push_back(static_cast<std::uint8_t>((row[x] & f.Amask) >> f.Ashift));
            }
            r.length = x - r.x;
            out.runs.push_back(r);
        }
    }
    std::uint8_t r = 0, g = 0, b = 0;
    SDL_GetRGB(colour, &f, &r, &g, &b);
    out.rgb = (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
    out.width = text->w;
    out.height = text->h;
    return out;
}

void stampText(SDL_Surface* surface, const TextCoverage& text, SDL_Point at, const SDL_Rect& clip,
               std::uint8_t alpha) {
    const SDL_Rect placed{at.x, at.y, text.width, text.height};
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect area;
    if (alpha == 0 || !SDL_IntersectRect(&placed, &clip, &area) ||
        !SDL_IntersectRect(&area, &whole, &area)) {
        return;
    }
    if (alpha == 255) {
        stampRuns<false>(surface, text, at, area, alpha);
    } else {
        stampRuns<true>(surface, text, at, area, alpha);
    }
}

}  // namespace render
