// Asking which OpenGL the display offers loads OpenGL, and where it is Mesa's software OpenGL
// that is LLVM and some 50 MB that stay in the process for good. The window asks in a process
// of its own instead: the program started again with --probe-gl, which answers on its output.
#pragma once

#include <filesystem>
#include <optional>
#include <string>


namespace app {

// Runs `program --probe-gl` and returns the first line it printed (probeGlRenderer's answer,
// "" for no OpenGL); nothing when it could not be started, failed or printed too much.
std::optional<std::string> probeGlInOwnProcess(const std::filesystem::path& program);

// What --probe-gl does: starts SDL's video, prints probeGlRenderer()'s answer and a newline.
// 0, or 1 when SDL's video does not start.
int printGlRenderer();

}  // namespace app
