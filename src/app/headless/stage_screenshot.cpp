#include "app/headless/stage_screenshot.hpp"

#include <string>

#include "app/headless/action_error.hpp"
#include "app/render/screenshot.hpp"

namespace headless {

void saveStageScreenshot(const rt::Runtime& runtime, const std::filesystem::path& png,
                         const ScreenshotFonts& fonts) {
    std::string error;
    if (!render::saveScreenshot(runtime.drawList(), png, fonts.regular, fonts.bold, &error)) {
        throw ActionError("cannot save " + png.string() + ": " + error);
    }
}

}  // namespace headless
