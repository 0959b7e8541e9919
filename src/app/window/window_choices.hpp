// The window's choices that the command line names. Needs no SDL.
#pragma once

#include <optional>
#include <string_view>

namespace app {

// Which outside services have a local stand-in in the window (the others are "not supported").
// A player on the desktop gets the rewarded video (the walkthrough) and the rating prompt
// (the rate buttons) but no stand-in ads or push.
enum class StandIns { Desktop, All, None };

// "desktop", "simulated" or "none"; nothing for any other text.
std::optional<StandIns> standInsNamed(std::string_view name);

enum class RendererChoice { Auto, Gl, Software };

// "gl" or "software"; nothing for any other text.
std::optional<RendererChoice> rendererNamed(std::string_view name);

}  // namespace app
