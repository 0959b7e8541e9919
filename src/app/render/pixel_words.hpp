// Pixel arithmetic shared by the blends into a surface: two XRGB pixels' bytes as one vector,
// the same widened to 16 bits a channel, and SDL's division by 255.
#pragma once

#include <cstdint>

namespace render {

using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Words8 = std::uint16_t __attribute__((vector_size(16)));

// a * b / 255 rounded down, as SDL has it; exact for every product of two bytes.
template <class T>
T mulDiv255(T a, T b) {
    const T x = a * b;
    return (x + 1 + (x >> 8)) >> 8;
}

}  // namespace render
