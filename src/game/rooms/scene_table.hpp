// The seven scenes in their row: root frame, label, scene clip, the close-up views it holds and
// the names of the handlers that make its views tappable and open one.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/shell/root_children.hpp"

namespace game {

struct SceneInfo {
    int number;              // 1..7
    int rootFrame;           // 4..10
    std::string_view label;  // "main", "f1".."f6"
    std::string_view clip;   // instance name of the scene clip on the root
    int firstView;           // views mv<firstView>..mv<lastView>
    int lastView;
    std::string_view armsViews;   // Bg1_Fun..Bg7_Fun
    std::string_view opensAView;  // bg1_fun..bg7_fun: a tap on a view opens it
};

// clang-format off
inline constexpr std::array<SceneInfo, 7> kScenes = {{
    {1, 4,  "main", "Clip1", 1,  6,  "Bg1_Fun", "bg1_fun"},
    {2, 5,  "f1",   "Clip2", 7,  15, "Bg2_Fun", "bg2_fun"},
    {3, 6,  "f2",   "Clip3", 16, 21, "Bg3_Fun", "bg3_fun"},
    {4, 7,  "f3",   "Clip4", 22, 27, "Bg4_Fun", "bg4_fun"},
    {5, 8,  "f4",   "Clip5", 28, 35, "Bg5_Fun", "bg5_fun"},
    {6, 9,  "f5",   "Clip6", 36, 42, "Bg6_Fun", "bg6_fun"},
    {7, 10, "f6",   "Clip7", 43, 47, "Bg7_Fun", "bg7_fun"},
}};
// clang-format on

inline constexpr int kViewCount = 47;

inline const SceneInfo* sceneAtFrame(int rootFrame) {
    for (const SceneInfo& s : kScenes) {
        if (s.rootFrame == rootFrame) return &s;
    }
    return nullptr;
}

inline const SceneInfo* sceneByLabel(std::string_view label) {
    for (const SceneInfo& s : kScenes) {
        if (s.label == label) return &s;
    }
    return nullptr;
}

// The scene whose views the handler of that name (Bg1_Fun..Bg7_Fun) makes tappable.
inline const SceneInfo* sceneArmedBy(std::string_view handler) {
    for (const SceneInfo& s : kScenes) {
        if (s.armsViews == handler) return &s;
    }
    return nullptr;
}

inline const SceneInfo* sceneOfView(int view) {
    for (const SceneInfo& s : kScenes) {
        if (view >= s.firstView && view <= s.lastView) return &s;
    }
    return nullptr;
}

}  // namespace game
