// `screenshot FILE.png`: the stage as the window would show it now, through the renderer.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "build_settings.hpp"

#include "runtime/runtime.hpp"

namespace headless {

struct ScreenshotFonts {
    std::filesystem::path regular{build_settings::kFontRegular};
    std::filesystem::path bold{build_settings::kFontBold};
};

// Draws a draw list whole at 800 x 500, as the window would, and writes it as a PNG.
class StagePicture {
  public:
    virtual ~StagePicture() = default;
    // False, with `error` saying why, when the picture cannot be written.
    virtual bool save(const rt::DrawList& list, const std::filesystem::path& png,
                      std::string& error) = 0;
};

// Makes a run's StagePicture at its first screenshot; throws std::runtime_error saying why it
// cannot (a font that does not open, a renderer that cannot be had).
using StagePictureMaker = std::function<std::unique_ptr<StagePicture>(const ScreenshotFonts&)>;

// Takes the screenshots of a run on one picture, made at the first one: its fonts and rendered
// text serve every picture after it. Each picture is drawn whole.
class StageCamera {
  public:
    StageCamera(ScreenshotFonts fonts, StagePictureMaker maker);
    ~StageCamera();
    StageCamera(const StageCamera&) = delete;
    StageCamera& operator=(const StageCamera&) = delete;

    // Writes 800 x 500 pixels to `png`; throws ActionError saying why it could not.
    void save(const rt::Runtime& runtime, const std::filesystem::path& png);

  private:
    ScreenshotFonts fonts_;
    StagePictureMaker maker_;
    std::unique_ptr<StagePicture> picture_;
};

}  // namespace headless
