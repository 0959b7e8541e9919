/*
 * Counts flags and converts them to and from a JSON list of texts, where flags are numbered from
 * 1.
 */
#include "game/state/flag_array.hpp"

#include <algorithm>

namespace game {

FlagArray::FlagArray(int n) : size_(std::clamp(n, 0, kCapacity)) {}

// Counts the set flags among the first k, with k held to 0 and the size. For n = 3 the mask is 8 -
// 1 = 7, the three lowest bits.
int FlagArray::count(int k) const {
    const int n = std::clamp(k, 0, size_);
    if (n == kCapacity) return count();
    const std::bitset<kCapacity> firstN = (std::bitset<kCapacity>{1} << n).to_ullong() - 1;
    return static_cast<int>((flags_ & firstN).count());
}

FieldValue FlagArray::toJson() const {
    FieldValue list = FieldValue::array();
    // The empty text fills index 0, so flag k sits at index k; fromJson insists on it and on n + 1
    // elements.
    list.push_back("");
    for (int k = 1; k <= size_; ++k) list.push_back(is(k) ? "true" : "false");
    return list;
}

std::optional<FlagArray> FlagArray::fromJson(const FieldValue& value, int n) {
    if (n < 0 || n > kCapacity || !value.is_array() ||
        value.size() != static_cast<std::size_t>(n) + 1) {
        return std::nullopt;
    }
    if (!value[0].is_string() || !value[0].get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    FlagArray flags(n);
    for (int k = 1; k <= n; ++k) {
        const FieldValue& element = value[static_cast<std::size_t>(k)];
        if (!element.is_string()) return std::nullopt;
        const auto& text = element.get_ref<const std::string&>();
        if (text == "true") {
            flags.set(k);
        } else if (text != "false") {
            return std::nullopt;
        }
    }
    return flags;
}

}  // namespace game
