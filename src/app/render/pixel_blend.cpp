#include "app/render/pixel_blend.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "app/render/pixel_round.hpp"

namespace render {
namespace {

// Four pixels' bytes, and the same widened for the arithmetic.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Words16 = std::uint16_t __attribute__((vector_size(32)));

// a * b / 255 rounded down, as SDL has it; exact for every product of two bytes.
std::uint16_t mulDiv255(std::uint16_t a, std::uint16_t b) {
    const auto x = static_cast<std::uint16_t>(a * b);
    return static_cast<std::uint16_t>((x + 1 + (x >> 8)) >> 8);
}

// SDL premultiplies the colour and keeps the rest of each channel: out = in * (255 - a) / 255 +
// c * a / 255. The unused byte of XRGB comes out 0, as SDL writes it.
struct Blend {
    explicit Blend(SDL_Color c)
        : keep(static_cast<std::uint16_t>(255 - c.a)),
          add{mulDiv255(c.b, c.a), mulDiv255(c.g, c.a), mulDiv255(c.r, c.a), 0} {}
    std::uint16_t keep;
    std::uint16_t add[4];  // B, G, R, X: the bytes' order in memory
};

// Blends the rectangle (inside the surface) a vector of pixels a step, the rest of each row
// one pixel a step. Inlined into each caller, so that it is compiled for the caller's target.
template <class Bytes, class Words>
[[gnu::always_inline]] inline void blendRows(SDL_Surface* surface, const SDL_Rect& rect,
                                             const Blend& blend) {
    constexpr int kLanes = sizeof(Bytes);
    Words add{}, keep{};
    for (int i = 0; i < kLanes; ++i) {
        add[i] = blend.add[i % 4];
        keep[i] = i % 4 == 3 ? 0 : blend.keep;
    }
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + rect.x * 4;
        auto* const end = p + rect.w * 4;
        for (; end - p >= kLanes; p += kLanes) {
            Bytes in;
            std::memcpy(&in, p, sizeof in);
            const Words x = __builtin_convertvector(in, Words) * keep;
            const Bytes out = __builtin_convertvector(((x + 1 + (x >> 8)) >> 8) + add, Bytes);
            std::memcpy(p, &out, sizeof out);
        }
        for (; p < end; p += 4) {
            for (int c = 0; c < 3; ++c) {
                p[c] = static_cast<std::uint8_t>(mulDiv255(p[c], blend.keep) + blend.add[c]);
            }
            p[3] = 0;
        }
    }
}

void blendRowsPlain(SDL_Surface* surface, const SDL_Rect& rect, const Blend& blend) {
    blendRows<Bytes16, Words16>(surface, rect, blend);
}

// Stores `value` over the rectangle (inside the surface), row by row; inlined as blendRows is.
[[gnu::always_inline]] inline void fillRows(SDL_Surface* surface, const SDL_Rect& rect,
                                            std::uint32_t value) {
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch) +
                    rect.x;
        std::fill_n(row, rect.w, value);
    }
}

void fillRowsPlain(SDL_Surface* surface, const SDL_Rect& rect, std::uint32_t value) {
    fillRows(surface, rect, value);
}

#ifdef ER_BLEND_AVX2
// Eight pixels a step.
using Bytes32 = std::uint8_t __attribute__((vector_size(32)));
using Words32 = std::uint16_t __attribute__((vector_size(64)));

__attribute__((target("avx2"))) void blendRowsAvx2(SDL_Surface* surface, const SDL_Rect& rect,
                                                   const Blend& blend) {
    blendRows<Bytes32, Words32>(surface, rect, blend);
}

// 32 bytes a store.
__attribute__((target("avx2"))) void fillRowsAvx2(SDL_Surface* surface, const SDL_Rect& rect,
                                                  std::uint32_t value) {
    fillRows(surface, rect, value);
}
#endif

}  // namespace

bool canBlendInto(const SDL_Surface* surface) {
    return SDL_BYTEORDER == SDL_LIL_ENDIAN && surface &&
           surface->format->format == SDL_PIXELFORMAT_RGB888;
}

bool canRun(BlendSteps steps) {
    if (steps == BlendSteps::Plain) return true;
#ifdef ER_BLEND_AVX2
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

void blendRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color color) {
    blendRect(surface, rect, color,
              canRun(BlendSteps::Avx2) ? BlendSteps::Avx2 : BlendSteps::Plain);
}

void blendRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color color, BlendSteps steps) {
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    if (!clipRect(rect, whole)) return;
    const Blend blend(color);
    if (steps == BlendSteps::Avx2) {
#ifdef ER_BLEND_AVX2
        blendRowsAvx2(surface, rect, blend);
        return;
#endif
    }
    blendRowsPlain(surface, rect, blend);
}

void fillRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color color) {
    fillRect(surface, rect, color, canRun(BlendSteps::Avx2) ? BlendSteps::Avx2 : BlendSteps::Plain);
}

void fillRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color color, BlendSteps steps) {
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    if (!clipRect(rect, whole)) return;
    // The value SDL's software renderer fills with: the colour mapped to the surface's format.
    const std::uint32_t value = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
    if (steps == BlendSteps::Avx2) {
#ifdef ER_BLEND_AVX2
        fillRowsAvx2(surface, rect, value);
        return;
#endif
    }
    fillRowsPlain(surface, rect, value);
}

}  // namespace render
