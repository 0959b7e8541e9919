// What the window remembers from one run to the next, in a small file beside the save (not
// the save record): its size, whether it was fullscreen, and which OpenGL the display offered
// when it was last looked at, so that a start need not load OpenGL only to ask.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_ops.hpp"
#include "platform/log.hpp"

namespace app {

struct WindowSettings {
    static constexpr int kMinSide = 200;
    static constexpr int kMaxSide = 16384;

    int width = 800;  // the windowed size, in window units
    int height = 500;
    bool fullscreen = false;
    // The OpenGL renderer's name for a video driver ("" when it had no OpenGL).
    struct GlProbe {
        std::string videoDriver;
        std::string renderer;
        bool operator==(const GlProbe&) const = default;
    };
    std::optional<GlProbe> glProbe;

    bool operator==(const WindowSettings&) const = default;
};

inline constexpr const char* kWindowSettingsFile = "window-settings.json";
// Larger than any file this writes by far; a larger one is damaged and not read.
inline constexpr std::size_t kMaxWindowSettingsBytes = 4096;

// The settings in `file`; the defaults when it is missing, and when it is not a regular file,
// too large, not JSON or holds a value out of range (said in one log line).
WindowSettings readWindowSettings(platform::FileOps& files, const std::filesystem::path& file,
                                  platform::DebugLog& log);
// Replaces `file` in one step (a temporary file renamed over it); a failure is logged.
void writeWindowSettings(platform::FileOps& files, const std::filesystem::path& file,
                         const WindowSettings& settings, platform::DebugLog& log);

}  // namespace app
