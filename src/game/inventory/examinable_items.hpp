// The items that open the examine panel when pressed, and the panel frame each one shows.
#pragma once

#include <array>
#include <optional>

namespace game {

struct ExaminableItem {
    int id;
    int panelFrame;
};

inline constexpr std::array<ExaminableItem, 15> kExaminableItems = {{
    {2, 2},
    {18, 3},
    {41, 4},
    {56, 5},
    {31, 6},
    {53, 7},
    {47, 8},
    {4, 9},
    {65, 10},
    {25, 11},
    {62, 12},
    {19, 13},
    {3, 14},
    {13, 15},
    {39, 16},
}};

inline std::optional<int> examineFrame(int id) {
    for (const ExaminableItem& item : kExaminableItems) {
        if (item.id == id) return item.panelFrame;
    }
    return std::nullopt;
}

}  // namespace game
