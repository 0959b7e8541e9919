#include "app/render/text_stamp.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace render {
namespace {

constexpr int kStep = TextCoverage::kStep;

// x / 255 rounded down, as SDL has it; exact for every product of two bytes. (The helpers
// take vectors by reference: wide vectors passed by value change the ABI with the target.)
template <class T>
void divide255(T& x) {
    x = (x + 1 + (x >> 8)) >> 8;
}

// SDL blends a texture's own alpha as its MMX blitter does: out = c * a / 256 + d * (255 - a)
// / 256, each rounded down, with opaque pixels copied. With an alpha modulation it takes the
// generic path: a' = a * m / 255, out = c * a' / 255 + d * (255 - a') / 255. Either way the
// unused byte of XRGB comes out 0; uncovered pixels are left as they are.
template <bool Modulated, class T>
void mix(T& out, const T& c, const T& d, const T& a) {
    if constexpr (Modulated) {
        T x = c * a, y = d * (255 - a);
        divide255(x);
        divide255(y);
        out = x + y;
    } else {
        out = ((c * a) >> 8) + ((d * (255 - a)) >> 8);
    }
}

// One pixel a step, for the steps the clip or the text's edge cuts.
template <bool Modulated>
struct OnePixel {
    OnePixel(std::uint32_t rgb, std::uint8_t alpha)
        : bgr{static_cast<std::uint16_t>(rgb & 0xFF), static_cast<std::uint16_t>(rgb >> 8 & 0xFF),
              static_cast<std::uint16_t>(rgb >> 16 & 0xFF)},
          modulation(alpha) {}

    void operator()(std::uint8_t* p, std::uint8_t coverage) const {
        if (coverage == 0) return;
        std::uint16_t a = coverage;
        if constexpr (Modulated) {
            a = static_cast<std::uint16_t>(a * modulation);
            divide255(a);
        }
        for (int c = 0; c < 3; ++c) {
            std::uint16_t out = bgr[c];
            if (Modulated || a != 255) mix<Modulated>(out, bgr[c], std::uint16_t{p[c]}, a);
            p[c] = static_cast<std::uint8_t>(out);
        }
        p[3] = 0;
    }

    std::uint16_t bgr[3];  // the bytes' order in memory
    std::uint16_t modulation;
};

// Coverage spread over each pixel's four bytes: 16 bytes for four pixels, by two unpackings
// (which GCC sees as such; other shuffles it may build lane by lane).
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Pairs16 = std::uint16_t __attribute__((vector_size(16)));
using Eights16 = std::uint64_t __attribute__((vector_size(16)));

// The coverage of eight pixels (the last four only where `high` is asked for).
template <bool WithHigh>
[[gnu::always_inline]] inline void spread(Bytes16& low, Bytes16& high,
                                          const std::uint8_t* coverage) {
    // Loaded as a number rather than into a vector in memory, which the load of the vector
    // would wait for.
    std::uint64_t eight = 0;
    std::memcpy(&eight, coverage, WithHigh ? 8 : 4);
    const Eights16 loaded = {eight, 0};
    Bytes16 c;
    std::memcpy(&c, &loaded, sizeof c);
    const Bytes16 twice =
        __builtin_shufflevector(c, c, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    Pairs16 pairs;
    std::memcpy(&pairs, &twice, sizeof pairs);
    const Pairs16 l = __builtin_shufflevector(pairs, pairs, 0, 8, 1, 9, 2, 10, 3, 11);
    std::memcpy(&low, &l, sizeof low);
    if constexpr (WithHigh) {
        const Pairs16 h = __builtin_shufflevector(pairs, pairs, 4, 12, 5, 13, 6, 14, 7, 15);
        std::memcpy(&high, &h, sizeof high);
    }
}

// N pixels' bytes, the same widened for the arithmetic, and their coverage spread over each
// pixel's four bytes. The masks are taken of the bytes: GCC compares vectors wider than the
// machine's one lane at a time.
template <int N>
struct Lanes;
template <>
struct Lanes<4> {
    using Bytes = Bytes16;
    using Quads = std::uint32_t __attribute__((vector_size(16)));
    using Words = std::uint16_t __attribute__((vector_size(32)));
    [[gnu::always_inline]] static void spread(Bytes& out, const std::uint8_t* coverage) {
        Bytes16 unused;
        render::spread<false>(out, unused, coverage);
    }
};
template <>
struct Lanes<8> {
    using Bytes = std::uint8_t __attribute__((vector_size(32)));
    using Quads = std::uint32_t __attribute__((vector_size(32)));
    using Words = std::uint16_t __attribute__((vector_size(64)));
    [[gnu::always_inline]] static void spread(Bytes& out, const std::uint8_t* coverage) {
        Bytes16 low, high;
        render::spread<true>(low, high, coverage);
        out =
            __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
    }
};

// N pixels' blending.
template <bool Modulated, int N>
struct Steps {
    using Bytes = typename Lanes<N>::Bytes;
    using Words = typename Lanes<N>::Words;

    explicit Steps(const OnePixel<Modulated>& pixel) {
        using Quads = typename Lanes<N>::Quads;
        const std::uint32_t bgr = pixel.bgr[0] | pixel.bgr[1] << 8 | pixel.bgr[2] << 16;
        const Quads colours = Quads{} + bgr, noXs = Quads{} + 0xFFFFFFU;
        std::memcpy(&colourBytes, &colours, sizeof colourBytes);
        std::memcpy(&noX, &noXs, sizeof noX);
        colour = __builtin_convertvector(colourBytes, Words);
        modulation = Words{} + pixel.modulation;
    }

    // Blends `pixels` in place.
    [[gnu::always_inline]] void blend(Bytes& pixels, const std::uint8_t* coverage) const {
        Bytes cover;
        Lanes<N>::spread(cover, coverage);
        const Bytes in = pixels;
        Words a = __builtin_convertvector(cover, Words);
        const Words d = __builtin_convertvector(in, Words);
        Words mixed;
        if constexpr (Modulated) {
            a *= modulation;
            divide255(a);
        }
        mix<Modulated>(mixed, colour, d, a);
        Bytes out = __builtin_convertvector(mixed, Bytes);
        if constexpr (!Modulated) {
            const Bytes opaque = __builtin_convertvector(cover == 255, Bytes);
            out = (colourBytes & opaque) | (out & ~opaque);
        }
        const Bytes uncovered = __builtin_convertvector(cover == 0, Bytes);
        pixels = (in & uncovered) | (out & noX & ~uncovered);
    }

    Words colour{};  // B, G, R, 0 for each pixel
    Words modulation{};
    Bytes colourBytes{};
    Bytes noX{};
};

using Bytes32 = Lanes<8>::Bytes;

// Stamps the steps within `area` (inside the surface): each inside it four pixels at once, or
// two such at once with the eight-pixel blending, the others one pixel a step. Inlined into
// each caller, so that it is compiled for the caller's target.
template <bool Modulated>
class Stamper {
  public:
    Stamper(SDL_Surface* surface, const TextCoverage& text, SDL_Point at, const SDL_Rect& area,
            std::uint8_t alpha)
        : pixel_(text.rgb, alpha),
          four_(pixel_),
          steps_(text.steps.data()),
          coverage_(text.coverage.data()),
          pixels_(static_cast<std::uint8_t*>(surface->pixels)),
          pitch_(surface->pitch),
          at_(at),
          left_(area.x - at.x),
          right_(left_ + area.w) {
        const int top = area.y - at.y, bottom = top + area.h;
        const auto row = [](const TextCoverage::Step& s, int y) { return s.y < y; };
        const auto first = std::lower_bound(text.steps.begin(), text.steps.end(), top, row);
        first_ = static_cast<std::size_t>(first - text.steps.begin());
        end_ = static_cast<std::size_t>(std::lower_bound(first, text.steps.end(), bottom, row) -
                                        text.steps.begin());
    }

    [[gnu::always_inline]] void fours() const {
        for (std::size_t i = first_; i < end_; ++i) one(i);
    }

    [[gnu::always_inline]] void eights() const {
        const Steps<Modulated, 2 * kStep> eight(pixel_);
        std::size_t i = first_;
        for (; i + 1 < end_; i += 2) {
            const TextCoverage::Step &s = steps_[i], &t = steps_[i + 1];
            if (!inside(s) || !inside(t)) {
                one(i);
                one(i + 1);
                continue;
            }
            std::uint8_t *p = at(s, 0), *q = at(t, 0);
            Bytes16 low, high;
            std::memcpy(&low, p, sizeof low);
            std::memcpy(&high, q, sizeof high);
            Bytes32 both = __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                                   12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                                   24, 25, 26, 27, 28, 29, 30, 31);
            eight.blend(both, coverage(i));
            low = __builtin_shufflevector(both, both, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                          14, 15);
            high = __builtin_shufflevector(both, both, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 28, 29, 30, 31);
            std::memcpy(p, &low, sizeof low);
            std::memcpy(q, &high, sizeof high);
        }
        if (i < end_) one(i);
    }

  private:
    bool inside(const TextCoverage::Step& s) const { return s.x >= left_ && s.x + kStep <= right_; }
    // The pixel `dx` along the step.
    std::uint8_t* at(const TextCoverage::Step& s, int dx) const {
        return pixels_ + (at_.y + s.y) * pitch_ + (at_.x + s.x + dx) * 4;
    }
    const std::uint8_t* coverage(std::size_t step) const { return coverage_ + step * kStep; }

    [[gnu::always_inline]] void one(std::size_t i) const {
        const TextCoverage::Step& s = steps_[i];
        if (inside(s)) {
            std::uint8_t* p = at(s, 0);
            Bytes16 pixels;
            std::memcpy(&pixels, p, sizeof pixels);
            four_.blend(pixels, coverage(i));
            std::memcpy(p, &pixels, sizeof pixels);
            return;
        }
        for (int dx = std::max(0, left_ - s.x); dx < std::min(kStep, right_ - s.x); ++dx) {
            pixel_(at(s, dx), coverage(i)[dx]);
        }
    }

    const OnePixel<Modulated> pixel_;
    const Steps<Modulated, kStep> four_;
    // Held apart from the surface and the text, since a store of pixels could change them.
    const TextCoverage::Step* steps_;
    const std::uint8_t* coverage_;
    std::uint8_t* pixels_;
    int pitch_;
    SDL_Point at_;
    int left_;  // columns of the text itself
    int right_;
    std::size_t first_ = 0;  // the steps of the rows within the area
    std::size_t end_ = 0;
};

template <bool Modulated>
void stampPlain(SDL_Surface* surface, const TextCoverage& text, SDL_Point at, const SDL_Rect& area,
                std::uint8_t alpha) {
    Stamper<Modulated>(surface, text, at, area, alpha).fours();
}

#ifdef ER_BLEND_AVX2
template <bool Modulated>
__attribute__((target("avx2"))) void stampAvx2(SDL_Surface* surface, const TextCoverage& text,
                                               SDL_Point at, const SDL_Rect& area,
                                               std::uint8_t alpha) {
    Stamper<Modulated>(surface, text, at, area, alpha).eights();
}
#endif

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
        // Each step starts at the first covered pixel the last one left out, moved left to end
        // inside the text where there is room.
        int end = 0;  // of the row's last step
        for (int x = 0; x < text->w; ++x) {
            if ((row[x] & f.Amask) == 0) continue;
            if (!coloured) colour = row[x] & colourMask;
            coloured = true;
            if ((row[x] & colourMask) != colour) return {};  // more than one colour
            if (x < end) continue;
            const int from = std::max(end, std::min(x, text->w - kStep));
            out.steps.push_back({from, y});
            for (int i = from; i < from + kStep; ++i) {
                out.coverage.push_back(
                    i < text->w ? static_cast<std::uint8_t>((row[i] & f.Amask) >> f.Ashift) : 0);
            }
            end = from + kStep;
        }
    }
    out.steps.shrink_to_fit();
    out.coverage.shrink_to_fit();
    std::uint8_t r = 0, g = 0, b = 0;
    SDL_GetRGB(colour, &f, &r, &g, &b);
    out.rgb = (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
    out.width = text->w;
    out.height = text->h;
    return out;
}

void stampText(SDL_Surface* surface, const TextCoverage& text, SDL_Point at, const SDL_Rect& clip,
               std::uint8_t alpha) {
    stampText(surface, text, at, clip, alpha,
              canRun(BlendSteps::Avx2) ? BlendSteps::Avx2 : BlendSteps::Plain);
}

void stampText(SDL_Surface* surface, const TextCoverage& text, SDL_Point at, const SDL_Rect& clip,
               std::uint8_t alpha, BlendSteps steps) {
    const SDL_Rect placed{at.x, at.y, text.width, text.height};
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect area;
    if (alpha == 0 || !SDL_IntersectRect(&placed, &clip, &area) ||
        !SDL_IntersectRect(&area, &whole, &area)) {
        return;
    }
    const bool opaque = alpha == 255;
    if (steps == BlendSteps::Avx2) {
#ifdef ER_BLEND_AVX2
        opaque ? stampAvx2<false>(surface, text, at, area, alpha)
               : stampAvx2<true>(surface, text, at, area, alpha);
        return;
#endif
    }
    opaque ? stampPlain<false>(surface, text, at, area, alpha)
           : stampPlain<true>(surface, text, at, area, alpha);
}

}  // namespace render
