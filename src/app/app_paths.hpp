// Where the game finds its content, sounds and font.
#pragma once

#include <filesystem>

#include "build_settings.hpp"

namespace app {

struct AppPaths {
    std::filesystem::path content = ER_DEFAULT_CONTENT_DIR;
    std::filesystem::path assets = ER_DEFAULT_ASSETS_DIR;
    // The game's own pages (the walkthrough), written by the build beside the content.
    std::filesystem::path pages = ER_DEFAULT_PAGES_DIR;
    // The outside services' ids and the page addresses; empty: services.json in `assets`.
    std::filesystem::path settings;

    std::filesystem::path settingsFile() const {
        return settings.empty() ? assets / "services.json" : settings;
    }
    std::filesystem::path fontRegular{build_settings::kFontRegular};
    std::filesystem::path fontBold{build_settings::kFontBold};
};

}  // namespace app
