#include "app/render/screenshot.hpp"

#include <SDL_image.h>

#include <exception>
#include <stdexcept>

namespace render {

SoftwareCanvas::SoftwareCanvas(const std::filesystem::path& fontRegular,
                               const std::filesystem::path& fontBold, int width, int height) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface_) throw std::runtime_error(std::string("cannot make surface: ") + SDL_GetError());
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        throw std::runtime_error(std::string("cannot make software renderer: ") + SDL_GetError());
    }
    drawer_ = std::make_unique<SdlRenderer>(renderer_.get(), fontRegular, fontBold);
}

void SoftwareCanvas::draw(const rt::DrawList& list, rt::Color background) {
    SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_.get());
    drawer_->render(list, static_cast<double>(surface_->w) / kStageWidthPx,
                    static_cast<double>(surface_->h) / kStageHeightPx);
    SDL_RenderFlush(renderer_.get());
}

bool SoftwareCanvas::savePng(const std::filesystem::path& png, std::string* error) const {
    if (IMG_SavePNG(surface_.get(), png.string().c_str()) != 0) {
        if (error) *error = "cannot write " + png.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool saveScreenshot(const rt::DrawList& list, const std::filesystem::path& png,
                    const std::filesystem::path& fontRegular, const std::filesystem::path& fontBold,
                    std::string* error) {
    try {
        SoftwareCanvas canvas(fontRegular, fontBold);
        canvas.draw(list);
        return canvas.savePng(png, error);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace render
