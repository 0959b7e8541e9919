// One row of a field table: a named member of a state struct (the game state MyVar, the root
// clip's RootFields), its initial value, the values it takes and whether the save record
// carries it. Reset, the field registry, the save record and the record's checks all read the
// rows, so each initial value and each limit is written once, in its table.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/state/field_registry.hpp"
#include "game/state/flag_array.hpp"

namespace game {

inline constexpr int kAnyIntMin = std::numeric_limits<int>::min();
inline constexpr int kAnyIntMax = std::numeric_limits<int>::max();
inline constexpr double kAnyNumber = std::numeric_limits<double>::max();

template <class S>
struct FieldRow {
    struct Boolean {
        bool S::*field;
        bool initial = false;
    };
    struct Int {
        int S::*field;
        int initial = 0;
        int min = kAnyIntMin;  // the values a set accepts
        int max = kAnyIntMax;
        std::string_view what = "an int";  // how a fault names the values
    };
    struct Int64 {
        std::int64_t S::*field;
        std::int64_t initial = 0;
        std::int64_t min = 0;
        std::int64_t max = 0;
        std::string_view what = "an int";
    };
    struct Number {
        double S::*field;
        double initial = 0;
        double min = -kAnyNumber;  // finite numbers only, always
        double max = kAnyNumber;
    };
    struct Flags {
        FlagArray S::*field;
        int length;  // starts as that many "false"
    };
    struct Text {
        std::string S::*field;
        std::string_view initial = {};
        bool digits = false;  // a text of digits only, not empty
    };
    struct Texts {
        std::vector<std::string> S::*field;
        int emptyTexts = 0;  // starts as that many empty texts
    };
    struct ItemIds {
        std::vector<int> S::*field;
        int max;  // ids 1..max; starts empty
    };
    struct List {
        FieldValue S::*field;  // any list; starts empty
    };
    using Slot = std::variant<Boolean, Int, Int64, Number, Flags, Text, Texts, ItemIds, List>;

    std::string_view name;
    Slot slot;
    bool saved = false;

    FieldValue get(const S& state) const;
    // Why `value` cannot go into the field (type, range, length or texts); nothing when it fits.
    std::optional<std::string> fault(const FieldValue& value) const;
    // Assigns `value` if it fits; false and nothing changed otherwise.
    bool set(S& state, const FieldValue& value) const;
    void reset(S& state) const;
};

// The row of `name` in `rows`, or nullptr.
template <class S>
const FieldRow<S>* findRow(std::span<const FieldRow<S>> rows, std::string_view name) {
    for (const FieldRow<S>& row : rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// Registers every row of `rows` as "<prefix>.<name>", reading and writing `state`.
template <class S>
void registerRows(FieldRegistry& registry, std::string_view prefix,
                  std::span<const FieldRow<S>> rows, S& state) {
    for (const FieldRow<S>& row : rows) {
        registry.add(std::string(prefix) + "." + std::string(row.name),
                     Field{[&row, &state] { return row.get(state); },
                           [&row, &state](const FieldValue& v) { return row.set(state, v); }});
    }
}

}  // namespace game
