#include "app/render/frame_painter.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/render/screenshot.hpp"

namespace render {

FramePainter::FramePainter(SDL_Renderer* renderer, SdlRenderer& drawer)
    : renderer_(renderer), drawer_(drawer) {}

bool FramePainter::paint(const rt::DrawList& list, int width, int height) {
    if (!target_ || width != width_ || height != height_) {
        target_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height));
        if (!target_) {
            throw std::runtime_error(std::string("cannot make a render target: ") + SDL_GetError());
        }
        SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
        width_ = width;
        height_ = height;
        damage_.reset();
    }
    const double scaleX = static_cast<double>(width) / kStageWidthPx;
    const double scaleY = static_cast<double>(height) / kStageHeightPx;
    lastDamage_ = damage_.update(
        list, rt::Rect::fromBox(0, 0, width, height),
        [&](const rt::DrawCommand& cmd) { return drawer_.pixelBounds(cmd, scaleX, scaleY); });
    if (lastDamage_.empty()) return false;

    SDL_SetRenderTarget(renderer_, target_.get());
    const std::vector<rt::Rect>& bounds = damage_.bounds();
    for (const rt::Rect& r : lastDamage_) {
        const SDL_Rect pixels{static_cast<int>(std::floor(r.left)),
                              static_cast<int>(std::floor(r.top)),
                              static_cast<int>(std::ceil(r.right) - std::floor(r.left)),
                              static_cast<int>(std::ceil(r.bottom) - std::floor(r.top))};
        SDL_RenderSetClipRect(renderer_, &pixels);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &pixels);
        inRect_.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (bounds[i].intersects(r)) inRect_.push_back(list[i]);
        }
        drawer_.render(inRect_, scaleX, scaleY);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

void FramePainter::copyToWindow() const {
    if (!target_) return;
    SDL_RenderCopy(renderer_, target_.get(), nullptr, nullptr);
}

bool FramePainter::show(const rt::DrawList& list, int width, int height, bool force) {
    if (!paint(list, width, height) && !force) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    copyToWindow();
    SDL_RenderPresent(renderer_);
    return true;
}

}  // namespace render
