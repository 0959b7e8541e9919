/*
 * Builds the list of frames, labels and named instances that the shell's code expects its clips to
 * have. The entry for the root is expanded from tables by rootNeeds, while shellClipNeeds writes
 * out the entries of the other clips one by one and puts the root's first. Names come from shared
 * constants, which clip code such as the more-games panel also uses for its lookups, so changing a
 * constant changes both the lookup and the need.
 */
#include "game/shell/shell_needs.hpp"

#include <string>

#include "game/rooms/scene_table.hpp"
#include "game/shell/root_children.hpp"
#include "game/shell/shell_clip_children.hpp"
#include "game/state/root_fields.hpp"

namespace game {
namespace {

kit::ClipNeeds rootNeeds() {
    kit::ClipNeeds needs{"Ads", kEndFrame};
    for (std::string_view label : root::kLabels) needs.labels.emplace_back(label);
    for (const root::Child& child : root::kChildren) {
        // Bit n of the mask stands for frame n, and bit 0 is not read: a mask of 6 (binary 110)
        // yields one entry for frame 1 and one for frame 2. The shift needs kEndFrame to stay
        // below the bit width of unsigned int.
        for (int frame = 1; frame <= kEndFrame; ++frame) {
            if (child.frames & (1U << frame)) {
                needs.childrenOnFrames.push_back({std::string(child.name), frame});
            }
        }
    }
    for (const SceneInfo& scene : kScenes) {
        needs.labels.emplace_back(scene.label);
        needs.childrenOnFrames.push_back({std::string(scene.clip), scene.rootFrame});
        // Both ends are included, so views 1 to 3 add ".mv1", ".mv2" and ".mv3" under the scene's
        // clip, and a lastView below firstView adds none.
        for (int view = scene.firstView; view <= scene.lastView; ++view) {
            needs.childrenOnFrames.push_back(
                {std::string(scene.clip) + ".mv" + std::to_string(view), scene.rootFrame});
        }
    }
    for (const root::Path& path : root::kPaths) needs.children.push_back(path.dotted());
    // Items count from 1 but slot names from 0, so item 1 goes with slotName(0) and the last item
    // with slotName(kItemCount - 1).
    for (int item = 1; item <= kItemCount; ++item) {
        needs.children.push_back(root::itemClipPath(item));
        needs.children.push_back(root::pannals_content.dotted() + "." + root::slotName(item - 1));
    }
    return needs;
}

}  // namespace

std::vector<kit::ClipNeeds> shellClipNeeds() {
    std::vector<std::string> moreGames;
    for (int k = 1; k <= more_games::kEntries; ++k) moreGames.push_back(more_games::entry(k));
    for (std::string_view button : {more_games::yes, more_games::no, more_games::rateBtn}) {
        moreGames.emplace_back(button);
    }
    auto names = [](std::initializer_list<std::string_view> list) {
        return std::vector<std::string>(list.begin(), list.end());
    };
    return {
        rootNeeds(),
        {.className = std::string(splash::kClass),
         .lastFrame = splash::kLastFrame,
         .children = names({splash::bar})},
        {.className = std::string(pause_menu::kClass),
         .children = {std::string(pause_menu::bg_snd), std::string(pause_menu::instBtn),
                      std::string(pause_menu::InstPanel),
                      std::string(pause_menu::InstPanel) + "." +
                          std::string(pause_menu::InstCloseBtn),
                      std::string(pause_menu::CloseMcBtn), std::string(pause_menu::rateBtn)}},
        {.className = std::string(quit_panel::kClass), .children = names({quit_panel::okBtn})},
        {.className = std::string(countdown_holder::kClass),
         .lastFrame = countdown_holder::kLastFrame,
         .labels = names({countdown_holder::ends, countdown_holder::adv})},
        {.className = std::string(countdown_animation::kClass),
         .lastFrame = countdown_animation::kLastFrame},
        {.className = std::string(more_games::kClass), .children = std::move(moreGames)},
        {.className = std::string(instructions::kClass),
         .children = names({instructions::content, instructions::Up_Arr, instructions::Down_Arr})},
        {.className = std::string(walkthrough_question::kClass),
         .children = names({walkthrough_question::vid_Btn, walkthrough_question::vidNo_Btn})},
        {.className = std::string(video_countdown::kClass),
         .lastFrame = video_countdown::kLastFrame},
    };
}

}  // namespace game
