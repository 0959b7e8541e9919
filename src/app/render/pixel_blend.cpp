#include "app/render/pixel_blend.hpp"

#include <cstdint>
#include <cstring>

#include "app/render/pixel_words.hpp"

namespace render {

bool canBlendInto(const SDL_Surface* surface) {
    return SDL_BYTEORDER == SDL_LIL_ENDIAN && surface &&
           surface->format->format == SDL_PIXELFORMAT_RGB888;
}

void blendRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color color) {
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    if (!SDL_IntersectRect(&rect, &whole, &rect)) return;
    // SDL premultiplies the colour and keeps the rest of each channel: out = in * (255 - a) /
    // 255 + c * a / 255. The unused byte of XRGB comes out 0, as SDL writes it.
    const std::uint16_t keep = 255 - color.a;
    const auto pre = [&](std::uint8_t c) { return mulDiv255<std::uint16_t>(c, color.a); };
    const std::uint16_t b = pre(color.b), g = pre(color.g), r = pre(color.r);
    const Words8 add = {b, g, r, 0, b, g, r, 0};
    const Words8 keeps = {keep, keep, keep, 0, keep, keep, keep, 0};
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + rect.x * 4;
        int x = 0;
        for (; x + 2 <= rect.w; x += 2, p += 8) {
            Bytes8 in;
            std::memcpy(&in, p, sizeof in);
            const Words8 out = mulDiv255(__builtin_convertvector(in, Words8), keeps) + add;
            const Bytes8 packed = __builtin_convertvector(out, Bytes8);
            std::memcpy(p, &packed, sizeof packed);
        }
        for (; x < rect.w; ++x, p += 4) {
            p[0] = static_cast<std::uint8_t>(mulDiv255<std::uint16_t>(p[0], keep) + b);
            p[1] = static_cast<std::uint8_t>(mulDiv255<std::uint16_t>(p[1], keep) + g);
            p[2] = static_cast<std::uint8_t>(mulDiv255<std::uint16_t>(p[2], keep) + r);
            p[3] = 0;
        }
    }
}

}  // namespace render
