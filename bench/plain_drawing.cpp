/*
 * Does the slow work of a draw list once, in the constructor, so that draw() can replay the result
 * cheaply as often as asked. Each command with something to show becomes one piece, kept in list
 * order because later pieces cover earlier ones. A piece holds either a rectangle or a texture,
 * and draw() tells them apart by whether the rectangle is set. The textures belong to the renderer
 * passed in, which must outlive the object.
 */
#include "plain_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bench {
namespace {

// With b and c exactly 0 the box is neither turned nor skewed, so its transformed bounds are the
// box itself. Anything that fails a test goes the texture way.
bool flatUprightBox(const rt::DrawCommand& cmd) {
    const rt::Shape& s = *cmd.shape;
    return s.kind == rt::ShapeKind::Rect && s.radius <= 0 && !s.stroke && s.fill &&
           cmd.transform.b == 0 && cmd.transform.c == 0 && !cmd.glow;
}

}  // namespace

PlainDrawing::PlainDrawing(SDL_Renderer* renderer, render::SdlRenderer& drawer,
                           const rt::DrawList& list)
    : renderer_(renderer) {
    // Kept to be put back at the end; otherwise later drawing would land in the last piece's
    // texture.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    for (const rt::DrawCommand& cmd : list) {
        if (!cmd.shape) continue;
        const rt::Rect bounds = drawer.pixelBounds(cmd, 1, 1);
        if (bounds.empty()) continue;  // the renderer draws nothing for it either
        Piece piece;
        if (flatUprightBox(cmd)) {
            const rt::Shape& s = *cmd.shape;
            const rt::Rect r = cmd.transform.apply(rt::Rect::fromBox(s.x, s.y, s.w, s.h));
            piece.rect = SDL_FRect{static_cast<float>(r.left), static_cast<float>(r.top),
                                   static_cast<float>(r.width()), static_cast<float>(r.height())};
            // The two alphas multiply: a fill of 160 in a command at 0.6 gives 96.
            piece.color = {s.fill->r, s.fill->g, s.fill->b,
                           static_cast<Uint8>(std::lround(s.fill->a * cmd.alpha))};
            ++rects_;
        } else {
            piece.at = {static_cast<int>(bounds.left), static_cast<int>(bounds.top),
                        static_cast<int>(bounds.width()), static_cast<int>(bounds.height())};
            piece.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_TARGET, piece.at.w,
                                                  piece.at.h));
            if (!piece.texture) throw std::runtime_error(SDL_GetError());
            SDL_SetTextureBlendMode(piece.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(renderer, piece.texture.get());
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            // A new target texture has undefined contents. Cleared to full transparency, it leaves
            // the picture below untouched wherever the shape does not reach.
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            rt::DrawCommand moved = cmd;
            // Shifts the command after its own transform so that its bounds start at the texture's
            // corner: with bounds from (120, 80), the stage point (130, 95) lands on (10, 15).
            moved.transform = rt::Matrix{1, 0, 0, 1, -bounds.left, -bounds.top} * cmd.transform;
            drawer.render({moved}, 1, 1);
        }
        pieces_.push_back(std::move(piece));
    }
    SDL_SetRenderTarget(renderer, previous);
}

void PlainDrawing::draw() const {
    for (const Piece& p : pieces_) {
        if (p.rect) {
            // An opaque box needs no mixing with what lies below, so it is stored directly, which
            // is cheaper and looks the same.
            SDL_SetRenderDrawBlendMode(renderer_,
                                       p.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, p.color.r, p.color.g, p.color.b, p.color.a);
            SDL_RenderFillRectF(renderer_, &*p.rect);
        } else {
            SDL_RenderCopy(renderer_, p.texture.get(), nullptr, &p.at);
        }
    }
}

}  // namespace bench
