// Drawing the draw list into memory with SDL's software renderer, and saving it as a PNG.
// Needs no display: nothing here touches SDL's video subsystem.
#pragma once

#include <filesystem>
#include <string>

#include "app/render/sdl_handles.hpp"
#include "app/render/sdl_renderer.hpp"
#include "runtime/draw_list.hpp"

namespace render {

inline constexpr int kStageWidthPx = 800;  // the stage at one pixel per unit
inline constexpr int kStageHeightPx = 500;

// A surface with a software renderer and an SdlRenderer on it; reuse one for many pictures.
class SoftwareCanvas {
  public:
    // Throws std::runtime_error if SDL cannot make the surface or a font does not open.
    SoftwareCanvas(const std::filesystem::path& fontRegular, const std::filesystem::path& fontBold,
                   int width = kStageWidthPx, int height = kStageHeightPx);

    // Clears to `background`, draws the list scaled to the whole surface and finishes drawing.
    void draw(const rt::DrawList& list, rt::Color background = {0, 0, 0, 255});
    bool savePng(const std::filesystem::path& png, std::string* error) const;

    SDL_Surface* surface() const { return surface_.get(); }
    SDL_Renderer* sdlRenderer() const { return renderer_.get(); }
    SdlRenderer& renderer() { return *drawer_; }

  private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<SdlRenderer> drawer_;  // goes first: its textures belong to renderer_
};

// Renders the list at 800 x 500 on black and writes it to `png`. On failure returns false and,
// if `error` is given, says why.
bool saveScreenshot(const rt::DrawList& list, const std::filesystem::path& png,
                    const std::filesystem::path& fontRegular, const std::filesystem::path& fontBold,
                    std::string* error);

}  // namespace render
