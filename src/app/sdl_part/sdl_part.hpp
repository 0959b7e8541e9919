// The part of the game that needs SDL (the window, its sound, screenshots) is a module of its
// own, escape-room-sdl.so beside the program, loaded only when it is used: a headless run
// that takes no screenshot loads none of SDL's libraries. These are its entry points.
#pragma once

#include <memory>
#include <string>

#include "app/headless/stage_screenshot.hpp"
#include "app/window/window_options.hpp"

namespace app::sdl_part {

inline constexpr const char* kFileName = "escape-room-sdl.so";

// Runs the game in a window; the exit status.
using RunWindow = int(const WindowOptions& options);
inline constexpr const char* kRunWindow = "escape_room_run_window";

// Prints the OpenGL renderer the display offers (--probe-gl); the exit status.
using ProbeGl = int();
inline constexpr const char* kProbeGl = "escape_room_probe_gl";

// Makes the screenshots' picture; false with `error` saying why it cannot.
using MakeStagePicture = bool(const headless::ScreenshotFonts& fonts,
                              std::unique_ptr<headless::StagePicture>& picture, std::string& error);
inline constexpr const char* kMakeStagePicture = "escape_room_make_stage_picture";

}  // namespace app::sdl_part
