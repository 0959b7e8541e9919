// A window of SDL's dummy video driver drawn on its surface by the software renderer, as the
// window draws where OpenGL is software, and how its pictures are compared.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "app/render/frame_painter.hpp"
#include "app/render/sdl_handles.hpp"

namespace render_test {

class DummyWindow {
  public:
    DummyWindow(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window_.reset(SDL_CreateWindow("pictures", 0, 0, width, height, 0));
        if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer_) throw std::runtime_error(SDL_GetError());
    }
    ~DummyWindow() {
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    DummyWindow(const DummyWindow&) = delete;
    DummyWindow& operator=(const DummyWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    SDL_Surface* surface() const { return SDL_GetWindowSurface(window_.get()); }

  private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    render::RendererPtr renderer_;
};

// The stage's part of a window surface, as a surface of its own (shares the pixels).
inline render::SurfacePtr stagePart(SDL_Surface* window, const render::Placement& at) {
    auto* first = static_cast<std::uint8_t*>(window->pixels) + at.y * window->pitch + at.x * 4;
    return render::SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
        first, at.w, at.h, 32, window->pitch, window->format->format));
}

// Pixels whose colours differ by more than `tolerance` in some channel.
inline int differingPixels(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    int count = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(rowA[x + c] - rowB[x + c]) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

}  // namespace render_test
