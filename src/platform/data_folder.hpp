// Where the game keeps its files for this user.
#pragma once

#include <filesystem>

#include "platform/log.hpp"

namespace platform {

// SDL's per-user folder for the app (created if missing), or $HOME/.local/share/escape-room
// with a log line when SDL cannot tell.
std::filesystem::path userDataFolder(DebugLog& log);

}  // namespace platform
