// A draw list drawn the cheapest plain way SDL offers, as the yardstick for the renderer: upright
// flat boxes as filled rectangles, every other command drawn once beforehand into a texture of
// its own and copied into place.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "app/render/sdl_handles.hpp"
#include "app/render/sdl_renderer.hpp"
#include "runtime/draw_list.hpp"

namespace bench {

class PlainDrawing {
  public:
    // Pre-draws the commands of `list` at one pixel per stage unit with `drawer`.
    PlainDrawing(SDL_Renderer* renderer, render::SdlRenderer& drawer, const rt::DrawList& list);
    // Draws every command, in order, on what is there.
    void draw() const;
    std::size_t rects() const { return rects_; }
    std::size_t textures() const { return pieces_.size() - rects_; }

  private:
    struct Piece {
        std::optional<SDL_FRect> rect;  // a flat box...
        SDL_Color color{};
        render::TexturePtr texture;  // ...or a picture
        SDL_Rect at{};
    };
    SDL_Renderer* renderer_;
    std::vector<Piece> pieces_;
    std::size_t rects_ = 0;
};

}  // namespace bench
