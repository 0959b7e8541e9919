// `screenshot FILE.png`: the stage as the window would show it now, through the renderer.
#pragma once

#include <filesystem>
#include <memory>

#include "build_settings.hpp"

#include "runtime/runtime.hpp"

namespace render {
class SoftwareCanvas;
}

namespace headless {

struct ScreenshotFonts {
    std::filesystem::path regular{build_settings::kFontRegular};
    std::filesystem::path bold{build_settings::kFontBold};
};

// Takes the screenshots of a run on one canvas, made at the first one: its fonts and rendered
// text serve every picture after it. Each picture is drawn whole.
class StageCamera {
  public:
    explicit StageCamera(ScreenshotFonts fonts);
    ~StageCamera();
    StageCamera(const StageCamera&) = delete;
    StageCamera& operator=(const StageCamera&) = delete;

    // Writes 800 x 500 pixels to `png`; throws ActionError saying why it could not.
    void save(const rt::Runtime& runtime, const std::filesystem::path& png);

  private:
    ScreenshotFonts fonts_;
    std::unique_ptr<render::SoftwareCanvas> canvas_;
};

}  // namespace headless
