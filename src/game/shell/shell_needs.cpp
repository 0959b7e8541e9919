#include "game/shell/shell_needs.hpp"

#include <string>

#include "game/rooms/scene_table.hpp"

namespace game {
namespace {

constexpr int kMenuFrame = 2;
constexpr int kInstructionsFrame = 3;
constexpr int kItemCount = 66;

// An instance of the root clip on the frames first..last.
struct RootInstance {
    const char* name;
    int first;
    int last;
};

// clang-format off
constexpr RootInstance kRootInstances[] = {
    {"splash",     1,                1},
    {"popUp",      1,                kEndFrame},
    {"nMc",        1,                kEndFrame},
    {"play_btn",   kMenuFrame,       kMenuFrame},
    {"loadbtn",    kMenuFrame,       kMenuFrame},
    {"rateBtn",    kMenuFrame,       kInstructionsFrame},
    {"moreGames",  kMenuFrame,       kMenuFrame},
    {"devBtn",     kMenuFrame,       kMenuFrame},
    {"devLogo",    kMenuFrame,       kMenuFrame},
    {"privacyBtn", kMenuFrame,       kMenuFrame},
    {"instMc",     kInstructionsFrame, kInstructionsFrame},
    {"next_btns",  kInstructionsFrame, kInstructionsFrame},
    {"pannals",    kFirstSceneFrame, kLastSceneFrame},
    {"panel",      kFirstSceneFrame, kLastSceneFrame},
    {"called",     kFirstSceneFrame, kLastSceneFrame},
    {"Right_btn",  kFirstSceneFrame, kLastSceneFrame},
    {"Left_btn",   kFirstSceneFrame, kLastSceneFrame},
    {"Up_btn",     kFirstSceneFrame, kLastSceneFrame},
    {"Down_btn",   kFirstSceneFrame, kLastSceneFrame},
    {"timer_txt",  kFirstSceneFrame, kLastSceneFrame},
    {"mute_btn",   kFirstSceneFrame, kLastSceneFrame},
    {"mute_bg",    kFirstSceneFrame, kLastSceneFrame},
    {"walk_btn",   kFirstSceneFrame, kLastSceneFrame},
    {"watch_vid",  kFirstSceneFrame, kLastSceneFrame},
    {"total_txt",  kEndFrame,        kEndFrame},
    {"again_btn",  kEndFrame,        kEndFrame},
    {"rateBtn",    kEndFrame,        kEndFrame},
};
// clang-format on

kit::ClipNeeds rootNeeds() {
    kit::ClipNeeds needs{"Ads", kEndFrame};
    needs.labels = {"loader", "playpage", "instrcutionpage", "finalpages"};
    for (const RootInstance& instance : kRootInstances) {
        for (int frame = instance.first; frame <= instance.last; ++frame) {
            needs.childrenOnFrames.push_back({instance.name, frame});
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
    for (const char* path :
         {"nMc.ins", "pannals.content", "pannals.bar_up", "pannals.bar_down", "panel.btn"}) {
        needs.children.emplace_back(path);
    }
    for (int item = 1; item <= kItemCount; ++item) {
        needs.children.push_back("pannals.content.md" + std::to_string(item));
        needs.children.push_back("pannals.content.nn" + std::to_string(item - 1));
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
