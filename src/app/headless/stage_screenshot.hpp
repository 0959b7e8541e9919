// `screenshot FILE.png`: the stage as the window would show it now, through the renderer.
#pragma once

#include <filesystem>

#include "runtime/runtime.hpp"

namespace headless {

struct ScreenshotFonts {
    std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// Writes 800 x 500 pixels to `png`; throws ActionError saying why it could not.
void saveStageScreenshot(const rt::Runtime& runtime, const std::filesystem::path& png,
                         const ScreenshotFonts& fonts);

}  // namespace headless
