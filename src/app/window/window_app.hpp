// The game in a desktop window: SDL events in, the stage drawn at 60 content frames a second.
#pragma once

#include <filesystem>
#include <optional>

#include "app/app_paths.hpp"

namespace app {

struct WindowOptions {
    AppPaths paths;
    std::optional<std::filesystem::path> storeFolder;
    std::optional<std::filesystem::path> logFile;
    std::optional<int> quitAfterMs;  // leaves on its own after this long (for smoke tests)
};

int runWindow(const WindowOptions& options);

}  // namespace app
