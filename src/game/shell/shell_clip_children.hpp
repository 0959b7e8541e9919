// The shell's and the services' scripted clip classes: their class names, the frames they script
// and the children they reach, as the content names them. The start-up content check
// (shell_needs.cpp) checks these very constants and the classes reach their children through
// them, so the check and the code cannot drift apart.
#pragma once

#include <string>
#include <string_view>

namespace game {

namespace splash {  // the loading screen on the root's first frame
inline constexpr std::string_view kClass = "Symbol3copy5_1";
inline constexpr int kInterstitialFrame = 256;  // the preloaded interstitial shows
inline constexpr int kLastFrame = 274;          // the menu follows
inline constexpr std::string_view bar = "bar";  // the loading bar
}  // namespace splash

namespace pause_menu {
inline constexpr std::string_view kClass = "Symbol137copy_120";
inline constexpr std::string_view bg_snd = "bg_snd";  // the sound switch
inline constexpr std::string_view instBtn = "instBtn";
inline constexpr std::string_view InstPanel = "InstPanel";
inline constexpr std::string_view InstCloseBtn = "InstCloseBtn";  // in InstPanel
inline constexpr std::string_view CloseMcBtn = "CloseMcBtn";
inline constexpr std::string_view rateBtn = "rateBtn";
}  // namespace pause_menu

namespace quit_panel {  // of the no-connection notice
inline constexpr std::string_view kClass = "Symbol1copy16_3";
inline constexpr std::string_view okBtn = "okBtn";
}  // namespace quit_panel

namespace countdown_holder {  // nMc: rests at "ends", shows its animation at "adv"
inline constexpr std::string_view kClass = "UI_nMc";
inline constexpr int kLastFrame = 2;
inline constexpr std::string_view ends = "ends";
inline constexpr std::string_view adv = "adv";
}  // namespace countdown_holder

namespace countdown_animation {  // the interstitial countdown's
inline constexpr std::string_view kClass = "Symbol69copy4_7";
inline constexpr int kLastFrame = 122;  // the timed interstitial loads
}  // namespace countdown_animation

namespace more_games {
inline constexpr std::string_view kClass = "morebg_7copy2_9";
inline constexpr int kEntries = 4;  // b1..b4
inline std::string entry(int k) {
    return "b" + std::to_string(k);
}
inline constexpr std::string_view yes = "yes";
inline constexpr std::string_view no = "no";
inline constexpr std::string_view rateBtn = "rateBtn";
}  // namespace more_games

namespace instructions {  // the nine pages
inline constexpr std::string_view kClass = "Symbol1copy7_131";
inline constexpr std::string_view content = "content";
inline constexpr std::string_view Up_Arr = "Up_Arr";
inline constexpr std::string_view Down_Arr = "Down_Arr";
}  // namespace instructions

namespace walkthrough_question {
inline constexpr std::string_view kClass = "Symbol2copy17_285";
inline constexpr std::string_view vid_Btn = "vid_Btn";
inline constexpr std::string_view vidNo_Btn = "vidNo_Btn";
}  // namespace walkthrough_question

namespace video_countdown {
inline constexpr std::string_view kClass = "Symbol1copy5_8";
inline constexpr int kLastFrame = 100;  // the rewarded video shows
}  // namespace video_countdown

}  // namespace game
