// The root clip's frames and labels, and the children its code reaches, as the content names
// them, with the root frames on which each child must be placed. The start-up content check
// (shell_needs.cpp) checks these very constants and the code names the root's children through
// them, so the check and the code cannot drift apart.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kFirstSceneFrame = 4;
inline constexpr int kLastSceneFrame = 10;
inline constexpr int kEndFrame = 11;

namespace root {

inline constexpr int kLoaderFrame = 1;
inline constexpr int kMenuFrame = 2;
inline constexpr int kInstructionsFrame = 3;

// The root frames first..last, as a set.
constexpr unsigned framesFrom(int first, int last) {
    unsigned set = 0;
    for (int frame = first; frame <= last; ++frame) set |= 1U << frame;
    return set;
}

// A child of the root clip and the root frames it is placed on.
struct Child {
    std::string_view name;
    unsigned frames;
    constexpr operator std::string_view() const { return name; }  // NOLINT: a child is its name
};

inline constexpr Child splash{"splash", framesFrom(kLoaderFrame, kLoaderFrame)};
inline constexpr Child popUp{"popUp", framesFrom(kLoaderFrame, kEndFrame)};
inline constexpr Child nMc{"nMc", framesFrom(kLoaderFrame, kEndFrame)};
inline constexpr Child play_btn{"play_btn", framesFrom(kMenuFrame, kMenuFrame)};
inline constexpr Child loadbtn{"loadbtn", framesFrom(kMenuFrame, kMenuFrame)};
inline constexpr Child rateBtn{
    "rateBtn", framesFrom(kMenuFrame, kInstructionsFrame) | framesFrom(kEndFrame, kEndFrame)};
inline constexpr Child moreGames{"moreGames", framesFrom(kMenuFrame, kMenuFrame)};
inline constexpr Child devBtn{"devBtn", framesFrom(kMenuFrame, kMenuFrame)};
inline constexpr Child devLogo{"devLogo", framesFrom(kMenuFrame, kMenuFrame)};
inline constexpr Child privacyBtn{"privacyBtn", framesFrom(kMenuFrame, kMenuFrame)};
inline constexpr Child instMc{"instMc", framesFrom(kInstructionsFrame, kInstructionsFrame)};
inline constexpr Child next_btns{"next_btns", framesFrom(kInstructionsFrame, kInstructionsFrame)};
inline constexpr Child pannals{"pannals", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child panel{"panel", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child called{"called", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child Right_btn{"Right_btn", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child Left_btn{"Left_btn", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child Up_btn{"Up_btn", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child Down_btn{"Down_btn", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child timer_txt{"timer_txt", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child mute_btn{"mute_btn", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child mute_bg{"mute_bg", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child walk_btn{"walk_btn", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child watch_vid{"watch_vid", framesFrom(kFirstSceneFrame, kLastSceneFrame)};
inline constexpr Child total_txt{"total_txt", framesFrom(kEndFrame, kEndFrame)};
inline constexpr Child again_btn{"again_btn", framesFrom(kEndFrame, kEndFrame)};

// Every child above, for the content check.
inline constexpr Child kChildren[] = {
    splash,     popUp,     nMc,       play_btn, loadbtn,  rateBtn,   moreGames, devBtn,   devLogo,
    privacyBtn, instMc,    next_btns, pannals,  panel,    called,    Right_btn, Left_btn, Up_btn,
    Down_btn,   timer_txt, mute_btn,  mute_bg,  walk_btn, watch_vid, total_txt, again_btn};

// The root's labels other than the scenes' (kScenes).
inline constexpr std::string_view loader = "loader";
inline constexpr std::string_view playpage = "playpage";
inline constexpr std::string_view instrcutionpage = "instrcutionpage";
inline constexpr std::string_view finalpages = "finalpages";
inline constexpr std::string_view kLabels[] = {loader, playpage, instrcutionpage, finalpages};

// Deeper children: a child of one of the root's children.
struct Path {
    std::string_view parent;
    std::string_view child;
    std::string dotted() const { return std::string(parent) + "." + std::string(child); }
};

inline constexpr Path nMc_ins{nMc.name, "ins"};                  // the countdown's animation
inline constexpr Path pannals_content{pannals.name, "content"};  // the bar's items
inline constexpr Path pannals_bar_up{pannals.name, "bar_up"};
inline constexpr Path pannals_bar_down{pannals.name, "bar_down"};
inline constexpr Path panel_btn{panel.name, "btn"};  // the examine panel's close button
inline constexpr Path kPaths[] = {nMc_ins, pannals_content, pannals_bar_up, pannals_bar_down,
                                  panel_btn};

// The bar's item clips md1..md66 and its slot markers nn0..nn65, in pannals.content.
inline std::string itemClipName(int item) {
    return "md" + std::to_string(item);
}
inline std::string itemClipPath(int item) {
    return pannals_content.dotted() + "." + itemClipName(item);
}
inline std::string slotName(int index) {
    return "nn" + std::to_string(index);
}

}  // namespace root

// The navigation buttons of the root clip; each runs <name>Fun on press.
inline constexpr std::array<std::string_view, 4> kNavigationButtons = {
    root::Right_btn.name, root::Left_btn.name, root::Up_btn.name, root::Down_btn.name};

}  // namespace game
