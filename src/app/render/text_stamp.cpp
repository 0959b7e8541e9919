#include "app/render/text_stamp.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace render {
namespace {

// Covered pixels this many uncovered ones apart or fewer share a run: stepping over a few
// pixels costs less than starting another run.
constexpr int kJoinedGap = 3;
// Runs are padded to whole steps of this many pixels, the narrower step.
constexpr int kRunStep = 4;
// So padding a run on the right never reaches the next one.
static_assert(kJoinedGap >= kRunStep - 1);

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

// One pixel a step, for what is left of a run cut by the clip or of a text narrower than a step.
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
    using Words = std::uint16_t __attribute__((vector_size(32)));
    [[gnu::always_inline]] static void spread(Bytes& out, const std::uint8_t* coverage) {
        Bytes16 unused;
        render::spread<false>(out, unused, coverage);
    }
};
template <>
struct Lanes<8> {
    using Bytes = std::uint8_t __attribute__((vector_size(32)));
    using Words = std::uint16_t __attribute__((vector_size(64)));
    [[gnu::always_inline]] static void spread(Bytes& out, const std::uint8_t* coverage) {
        Bytes16 low, high;
        render::spread<true>(low, high, coverage);
        out =
            __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
    }
};

// N pixels a step.
template <bool Modulated, int N>
struct Steps {
    using Bytes = typename Lanes<N>::Bytes;
    using Words = typename Lanes<N>::Words;

    explicit Steps(const OnePixel<Modulated>& pixel) {
        for (int i = 0; i < 4 * N; ++i) {
            const bool x = i % 4 == 3;
            colour[i] = x ? 0 : pixel.bgr[i % 4];
            colourBytes[i] = static_cast<std::uint8_t>(colour[i]);
            noX[i] = x ? 0 : 0xFF;
            modulation[i] = pixel.modulation;
        }
    }

    [[gnu::always_inline]] void operator()(std::uint8_t* p, const std::uint8_t* coverage) const {
        Bytes cover, in;
        Lanes<N>::spread(cover, coverage);
        std::memcpy(&in, p, sizeof in);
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
        out = (in & uncovered) | (out & noX & ~uncovered);
        std::memcpy(p, &out, sizeof out);
    }

    Words colour{};  // B, G, R, 0 for each pixel
    Words modulation{};
    Bytes colourBytes{};
    Bytes noX{};
};

// Blends the runs within `area` (inside the surface): N pixels a step, then one of four where
// N is eight, and what the clip cut off one pixel a step. Inlined into each caller, so that it
// is compiled for the caller's target.
template <bool Modulated, int N>
[[gnu::always_inline]] inline void stampRuns(SDL_Surface* surface, const TextCoverage& text,
                                             SDL_Point at, const SDL_Rect& area,
                                             std::uint8_t alpha) {
    const OnePixel<Modulated> pixel(text.rgb, alpha);
    const Steps<Modulated, N> wide(pixel);
    [[maybe_unused]] const Steps<Modulated, kRunStep> narrow(pixel);
    // Rows and columns of the text itself.
    const int top = area.y - at.y, bottom = top + area.h;
    const int left = area.x - at.x, right = left + area.w;
    auto run = std::lower_bound(text.runs.begin(), text.runs.end(), top,
                                [](const TextCoverage::Run& r, int y) { return r.y < y; });
    for (; run != text.runs.end() && run->y < bottom; ++run) {
        const int from = std::max(run->x, left);
        const int n = std::min(run->x + run->length, right) - from;
        if (n <= 0) continue;
        auto* p = static_cast<std::uint8_t*>(surface->pixels) + (at.y + run->y) * surface->pitch +
                  (at.x + from) * 4;
        const std::uint8_t* coverage = text.coverage.data() + run->first + (from - run->x);
        int i = 0;
        for (; i + N <= n; i += N) wide(p + 4 * i, coverage + i);
        if constexpr (N > kRunStep) {
            if (i + kRunStep <= n) {
                narrow(p + 4 * i, coverage + i);
                i += kRunStep;
            }
        }
        for (; i < n; ++i) pixel(p + 4 * i, coverage[i]);
    }
}

template <bool Modulated>
void stampPlain(SDL_Surface* surface, const TextCoverage& text, SDL_Point at, const SDL_Rect& area,
                std::uint8_t alpha) {
    stampRuns<Modulated, kRunStep>(surface, text, at, area, alpha);
}

#ifdef ER_BLEND_AVX2
template <bool Modulated>
__attribute__((target("avx2"))) void stampAvx2(SDL_Surface* surface, const TextCoverage& text,
                                               SDL_Point at, const SDL_Rect& area,
                                               std::uint8_t alpha) {
    stampRuns<Modulated, 2 * kRunStep>(surface, text, at, area, alpha);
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
        int end = 0;             // of the row's last run
        int from = -1, to = -1;  // the covered pixels of the run being gathered
        // The run padded to whole steps: to the right as far as the text reaches, else to the
        // left as far as the last run.
        const auto addRun = [&] {
            const int missing = (kRunStep - (to - from) % kRunStep) % kRunStep;
            const int onRight = std::min(missing, text->w - to);
            to += onRight;
            from = std::max(end, from - (missing - onRight));
            out.runs.push_back({y, from, to - from, out.coverage.size()});
            for (int x = from; x < to; ++x) {
                out.coverage.push_back(static_cast<std::uint8_t>((row[x] & f.Amask) >> f.Ashift));
            }
            end = to;
        };
        for (int x = 0; x < text->w; ++x) {
            if ((row[x] & f.Amask) == 0) continue;
            if (!coloured) colour = row[x] & colourMask;
            coloured = true;
            if ((row[x] & colourMask) != colour) return {};  // more than one colour
            if (from >= 0 && x - to > kJoinedGap) {
                addRun();
                from = -1;
            }
            if (from < 0) from = x;
            to = x + 1;
        }
        if (from >= 0) addRun();
    }
    out.runs.shrink_to_fit();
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
