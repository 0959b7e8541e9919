/*
 * Builds value checks that accept an exact, case-sensitive match and otherwise list the choices.
 */
#include "app/headless/set_keys.hpp"

#include <vector>

namespace headless {

SetKeyTable::Check oneOf(std::initializer_list<std::string_view> choices) {
    // Owned copies, because the returned check outlives the caller's initializer list.
    std::vector<std::string> allowed(choices.begin(), choices.end());
    return [allowed](std::string_view value) -> std::optional<std::string> {
        std::string list;
        for (const std::string& a : allowed) {
            if (a == value) return std::nullopt;
            list += (list.empty() ? "" : ", ") + a;
        }
        return "'" + std::string(value) + "' is not one of " + list;
    };
}

}  // namespace headless
