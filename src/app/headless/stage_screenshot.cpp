#include "app/headless/stage_screenshot.hpp"

#include <stdexcept>
#include <string>

#include "app/headless/action_error.hpp"
#include "app/render/screenshot.hpp"

namespace headless {

StageCamera::StageCamera(ScreenshotFonts fonts) : fonts_(std::move(fonts)) {}

StageCamera::~StageCamera() = default;

void StageCamera::save(const rt::Runtime& runtime, const std::filesystem::path& png) {
    if (!canvas_) {
        try {
            canvas_ = std::make_unique<render::SoftwareCanvas>(fonts_.regular, fonts_.bold);
        } catch (const std::runtime_error& e) {
            throw ActionError("cannot save " + png.string() + ": " + e.what());
        }
    }
    canvas_->draw(runtime.drawList());
    std::string error;
    if (!canvas_->savePng(png, &error)) {
        throw ActionError("cannot save " + png.string() + ": " + error);
    }
}

}  // namespace headless
