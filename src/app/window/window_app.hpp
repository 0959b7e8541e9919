// The game in a desktop window: SDL events in, the stage drawn at 60 content frames a second.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/app_paths.hpp"
#include "app/window/renderer_choice.hpp"

namespace app {

// Which outside services have a local stand-in in the window (the others are "not supported").
// A player on the desktop gets the rewarded video (the walkthrough) and the rating prompt
// (the rate buttons) but no stand-in ads or push.
enum class StandIns { Desktop, All, None };

// "desktop", "simulated" or "none"; nothing for any other text.
std::optional<StandIns> standInsNamed(std::string_view name);

struct WindowOptions {
    AppPaths paths;
    StandIns standIns = StandIns::Desktop;
    std::optional<std::filesystem::path> storeFolder;
    std::optional<std::filesystem::path> logFile;
    std::optional<int> quitAfterMs;  // leaves on its own after this long (for smoke tests)
    RendererChoice renderer = RendererChoice::Auto;
};

int runWindow(const WindowOptions& options);

}  // namespace app
