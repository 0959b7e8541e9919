// Where the game finds its content, sounds and font.
#pragma once

#include <filesystem>

namespace app {

struct AppPaths {
    std::filesystem::path content = ER_DEFAULT_CONTENT_DIR;
    std::filesystem::path assets = ER_DEFAULT_ASSETS_DIR;
    std::filesystem::path fontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path fontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

}  // namespace app
