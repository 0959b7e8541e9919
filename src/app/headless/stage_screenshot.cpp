/*
 * Makes the picture on the first save, reuses it afterwards, and turns failures to make or write
 * it into ActionError.
 */
#include "app/headless/stage_screenshot.hpp"

#include <stdexcept>
#include <string>

#include "app/headless/action_error.hpp"

namespace headless {

StageCamera::StageCamera(ScreenshotFonts fonts, StagePictureMaker maker)
    : fonts_(std::move(fonts)), maker_(std::move(maker)) {}

StageCamera::~StageCamera() = default;

void StageCamera::save(const rt::Runtime& runtime, const std::filesystem::path& png) {
    if (!picture_) {
        try {
            if (!maker_) throw std::runtime_error("this program draws no pictures");
            // If the maker throws, picture_ stays empty and the next screenshot tries again.
            picture_ = maker_(fonts_);
        } catch (const std::runtime_error& e) {
            throw ActionError("cannot save " + png.string() + ": " + e.what());
        }
    }
    std::string error;
    if (!picture_->save(runtime.drawList(), png, error)) {
        throw ActionError("cannot save " + png.string() + ": " + error);
    }
}

}  // namespace headless
