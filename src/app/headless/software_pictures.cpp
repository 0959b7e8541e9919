/*
 * Supplies the picture maker that draws a draw list on a software canvas and saves it as a PNG.
 */
#include "app/headless/software_pictures.hpp"

#include "app/render/screenshot.hpp"

namespace headless {
namespace {

class SoftwarePicture final : public StagePicture {
  public:
    explicit SoftwarePicture(const ScreenshotFonts& fonts) : canvas_(fonts.regular, fonts.bold) {}

    bool save(const rt::DrawList& list, const std::filesystem::path& png,
              std::string& error) override {
        canvas_.draw(list);
        return canvas_.savePng(png, &error);
    }

  private:
    // Kept between saves, so one canvas serves each picture this object draws.
    render::SoftwareCanvas canvas_;
};

}  // namespace

StagePictureMaker softwarePictures() {
    return [](const ScreenshotFonts& fonts) { return std::make_unique<SoftwarePicture>(fonts); };
}

}  // namespace headless
