// How the window draws: the GPU's renderer where OpenGL is hardware; SDL's software renderer
// on the window's own surface, updating only the rectangles that changed, where OpenGL is
// itself drawn in software (Mesa's llvmpipe, softpipe, swrast) or missing. A software OpenGL
// costs more to present a picture than the software renderer takes to draw what changed.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/render/frame_painter.hpp"
#include "app/window/window_choices.hpp"

namespace app {

// Whether an OpenGL renderer's name (GL_RENDERER) is one drawn on the processor.
bool isSoftwareGl(std::string_view glRenderer);

// The GL_RENDERER of an OpenGL context on a hidden window, "" when the video driver offers
// no OpenGL. Loads OpenGL for the while.
std::string probeGlRenderer();

// Set before the window is made: its surface then goes to the display directly (X11: shared
// memory) rather than through an OpenGL texture.
void prepareSoftwareWindow();

struct Chosen {
    bool software = false;
    std::string why;  // for the log and the README
};

// The path for `choice`; with Auto, decided by `glRenderer` (probeGlRenderer's answer).
Chosen choosePath(RendererChoice choice, const std::string& glRenderer);

}  // namespace app
