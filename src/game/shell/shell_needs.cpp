#include "game/shell/shell_needs.hpp"

#include <string>

#include "game/rooms/scene_table.hpp"
#include "game/shell/root_children.hpp"
#include "game/state/root_fields.hpp"

namespace game {
namespace {

kit::ClipNeeds rootNeeds() {
    kit::ClipNeeds needs{"Ads", kEndFrame};
    for (std::string_view label : root::kLabels) needs.labels.emplace_back(label);
    for (const root::Child& child : root::kChildren) {
        for (int frame = 1; frame <= kEndFrame; ++frame) {
            if (child.frames & (1U << frame)) {
                needs.childrenOnFrames.push_back({std::string(child.name), frame});
            }
        }
    }
    for (const SceneInfo& scene : kScenes) {
        needs.labels.emplace_back(scene.label);
        needs.childrenOnFrames.push_back({std::string(scene.clip), scene.rootFrame});
        for (int view = scene.firstView; view <= scene.lastView; ++view) {
            needs.childrenOnFrames.push_back(
                {std::string(scene.clip) + ".mv" + std::to_string(view), scene.rootFrame});
        }
    }
    for (const root::Path& path : root::kPaths) needs.children.push_back(path.dotted());
    for (int item = 1; item <= kItemCount; ++item) {
        needs.children.push_back(root::itemClipPath(item));
        needs.children.push_back(root::pannals_content.dotted() + "." + root::slotName(item - 1));
    }
    return needs;
}

}  // namespace

std::vector<kit::ClipNeeds> shellClipNeeds() {
    return {
        rootNeeds(),
        {.className = "Symbol3copy5_1", .lastFrame = 274, .children = {"bar"}},  // the splash
        {.className = "Symbol137copy_120",                                       // the pause menu
         .children = {"bg_snd", "instBtn", "InstPanel", "InstPanel.InstCloseBtn", "CloseMcBtn",
                      "rateBtn"}},
        {.className = "Symbol1copy16_3", .children = {"okBtn"}},
        {.className = "Symbol69copy4_7", .lastFrame = 122},
        {.className = "morebg_7copy2_9",
         .children = {"b1", "b2", "b3", "b4", "yes", "no", "rateBtn"}},
        {.className = "Symbol1copy7_131", .children = {"content", "Up_Arr", "Down_Arr"}},
        {.className = "Symbol2copy17_285", .children = {"vid_Btn", "vidNo_Btn"}},
        {.className = "Symbol1copy5_8", .lastFrame = 100},
    };
}

}  // namespace game
