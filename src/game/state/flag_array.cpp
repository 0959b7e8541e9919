#include "game/state/flag_array.hpp"

namespace game {

FlagArray::FlagArray(int n) : flags_(static_cast<std::size_t>(n > 0 ? n : 0), false) {}

FieldValue FlagArray::toJson() const {
    FieldValue list = FieldValue::array();
    list.push_back("");
    for (bool flag : flags_) list.push_back(flag ? "true" : "false");
    return list;
}

std::optional<FlagArray> FlagArray::fromJson(const FieldValue& value, int n) {
    if (n < 0 || !value.is_array() || value.size() != static_cast<std::size_t>(n) + 1) {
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
