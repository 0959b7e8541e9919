// RGBA colours, parsed from "#rrggbb" / "#rrggbbaa".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

std::optional<Color> parseColor(std::string_view text);

}  // namespace rt
