// A flag array of the game state: elements 1..n, each "true" or "false". Booleans in memory
// (bits of a fixed-size set, so an empty array is a constant initialiser with every standard
// library); the texts only appear in the save record and the field registry.
#pragma once

#include <bitset>
#include <optional>

#include "game/state/field_registry.hpp"

namespace game {

class FlagArray {
  public:
    // The most elements an array holds; the game's longest has 48.
    static constexpr int kCapacity = 64;

    constexpr FlagArray() = default;
    // n elements (at most kCapacity), all "false".
    explicit FlagArray(int n);

    // Element k; false for k outside 1..n.
    bool is(int k) const { return k >= 1 && k <= size() ? flags_[index(k)] : false; }
    // Sets element k to "true"; k outside 1..n does nothing. Flags never go back to "false".
    void set(int k) {
        if (k >= 1 && k <= size()) flags_[index(k)] = true;
    }
    int size() const { return size_; }
    // How many elements are "true": of all, or of elements 1..k.
    int count() const { return static_cast<int>(flags_.count()); }
    int count(int k) const;
    // Some element is "true": of all, or of elements 1..k.
    bool any() const { return flags_.any(); }
    bool any(int k) const { return count(k) > 0; }

    // ["", "false", "true", ...]: element 0 is the empty text.
    FieldValue toJson() const;
    // The list of toJson() with exactly n elements after element 0; nothing when it is not one
    // (or n is more than kCapacity).
    static std::optional<FlagArray> fromJson(const FieldValue& value, int n);

    bool operator==(const FlagArray&) const = default;

  private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k - 1); }

    std::bitset<kCapacity> flags_;
    int size_ = 0;
};

}  // namespace game
