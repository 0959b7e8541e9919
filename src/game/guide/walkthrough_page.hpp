// The walkthrough as a page of its own, written from the guide at build time and shipped with
// the game: the steps in order under the scene they happen in, each step's three hints behind
// the buttons "Hint", "More" and "Show me", nothing shown before it is asked for. Opened at
// "#step-N", the page shows step N's first hint by itself.
#pragma once

#include <string>
#include <string_view>

namespace game::guide {

// The page's file name, beside the content of the build.
inline constexpr std::string_view kWalkthroughFile = "walkthrough.html";

std::string walkthroughPage();

// The fragment that opens the page at a step: "step-N".
std::string stepAnchor(int step);

}  // namespace game::guide
