// What the window is asked for on the command line. Needs no SDL: the program reads these
// before it loads the part of itself that draws.
#pragma once

#include <filesystem>
#include <optional>

#include "app/app_paths.hpp"
#include "app/window/window_choices.hpp"

namespace app {

// Prints the OpenGL renderer the display offers and leaves: the window asks it so, in a
// process of its own (gl_probe_process.hpp).
inline constexpr const char* kProbeGlOption = "--probe-gl";

struct WindowOptions {
    AppPaths paths;
    StandIns standIns = StandIns::Desktop;
    std::optional<std::filesystem::path> storeFolder;
    std::optional<std::filesystem::path> logFile;
    std::optional<int> quitAfterMs;  // leaves on its own after this long (for smoke tests)
    RendererChoice renderer = RendererChoice::Auto;
};

}  // namespace app
