// A flag array of the game state: elements 1..n, each "true" or "false". Booleans in memory;
// the texts only appear in the save record and the field registry.
#pragma once

#include <optional>
#include <vector>

#include "game/state/field_registry.hpp"

namespace game {

class FlagArray {
  public:
    constexpr FlagArray() = default;
    // n elements, all "false".
    explicit FlagArray(int n);

    // Element k; false for k outside 1..n.
    bool is(int k) const { return k >= 1 && k <= size() ? flags_[index(k)] : false; }
    // Sets element k to "true"; k outside 1..n does nothing. Flags never go back to "false".
    void set(int k) {
        if (k >= 1 && k <= size()) flags_[index(k)] = true;
    }
    int size() const { return static_cast<int>(flags_.size()); }

    // ["", "false", "true", ...]: element 0 is the empty text.
    FieldValue toJson() const;
    // The list of toJson() with exactly n elements after element 0; nothing when it is not one.
    static std::optional<FlagArray> fromJson(const FieldValue& value, int n);

    bool operator==(const FlagArray&) const = default;

  private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k - 1); }

    std::vector<bool> flags_;
};

}  // namespace game
