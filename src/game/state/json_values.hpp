// Reading plain values out of the JSON of the field registry and the save record.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "game/state/field_registry.hpp"

namespace game {

// The value as an int: a JSON integer (not 3.0) that fits in an int.
inline std::optional<int> asInt(const FieldValue& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(kMax)) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < kMin || n > kMax) return std::nullopt;
        return static_cast<int>(n);
    }
    return std::nullopt;
}

}  // namespace game
