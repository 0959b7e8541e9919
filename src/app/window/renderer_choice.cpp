/*
 * Decides whether the window draws with OpenGL or with SDL's software renderer. The probe reads
 * the renderer's name through a short-lived hidden window, and choosePath turns that name, or an
 * explicit request, into a flag and a reason for the log. An empty name means no OpenGL, so a
 * context that gives no name has to answer something else.
 */
#include "app/window/renderer_choice.hpp"

#include <array>
#include <memory>

namespace app {
namespace {

constexpr std::array<std::string_view, 3> kSoftwareGl = {"llvmpipe", "softpipe", "swrast"};
constexpr unsigned kGlRendererName = 0x1F01;  // GL_RENDERER

struct ProbeWindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct ContextDeleter {
    void operator()(void* c) const { SDL_GL_DeleteContext(c); }
};

}  // namespace

bool isSoftwareGl(std::string_view glRenderer) {
    for (std::string_view name : kSoftwareGl) {
        // Drivers may put details around the name, so a substring is enough; the match is
        // case-sensitive.
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

std::string probeGlRenderer() {
    const std::unique_ptr<SDL_Window, ProbeWindowDeleter> window(
        SDL_CreateWindow("probe", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!window) return {};
    // Declared after the window, so the context is deleted first.
    const std::unique_ptr<void, ContextDeleter> context(SDL_GL_CreateContext(window.get()));
    if (!context) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRendererName) : nullptr;
    // Copied while the context still lives; "unnamed" keeps a working OpenGL from being taken for
    // none, and choosePath then counts it as hardware.
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string("unnamed");
}

void prepareSoftwareWindow() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Chosen choosePath(RendererChoice choice, const std::string& glRenderer) {
    switch (choice) {
        case RendererChoice::Gl:
            return {false, "OpenGL, as asked (--renderer gl)"};
        case RendererChoice::Software:
            return {true,
                    "the software renderer on the window surface, as asked (--renderer software)"};
        case RendererChoice::Auto:
            break;
    }
    if (glRenderer.empty()) {
        return {true, "the software renderer on the window surface: no OpenGL"};
    }
    if (isSoftwareGl(glRenderer)) {
        return {true, "the software renderer on the window surface: OpenGL is drawn in software (" +
                          glRenderer + ")"};
    }
    return {false, "OpenGL in hardware (" + glRenderer + ")"};
}

}  // namespace app
