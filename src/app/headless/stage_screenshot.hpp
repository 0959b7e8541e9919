// `screenshot FILE.png`: the stage as the window would show it now, through the renderer.
#pragma once

#include <filesystem>

#include "build_settings.hpp"

#include "runtime/runtime.hpp"

namespace headless {

struct ScreenshotFonts {
    std::filesystem::path regular{build_settings::kFontRegular};
    std::filesystem::path bold{build_settings::kFontBold};
};

// Writes 800 x 500 pixels to `png`; throws ActionError saying why it could not.
void saveStageScreenshot(const rt::Runtime& runtime, const std::filesystem::path& png,
                         const ScreenshotFonts& fonts);

}  // namespace headless
