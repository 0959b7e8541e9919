// Where the game finds its content, sounds and font.
#pragma once

#include <filesystem>

#include "build_settings.hpp"

namespace app {

struct AppPaths {
    std::filesystem::path content = ER_DEFAULT_CONTENT_DIR;
    std::filesystem::path assets = ER_DEFAULT_ASSETS_DIR;
    std::filesystem::path fontRegular{build_settings::kFontRegular};
    std::filesystem::path fontBold{build_settings::kFontBold};
};

}  // namespace app
