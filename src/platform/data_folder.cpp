/*
 * Picks the folder for the user's files, asking SDL first and falling back to a path built from
 * HOME. With HOME unset or empty the fallback is relative to the working directory; the fallback
 * is only named here, not created.
 */
#include "platform/data_folder.hpp"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace platform {

std::filesystem::path userDataFolder(DebugLog& log) {
    // SDL allocates this string, so SDL_free must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("", "escape-room"),
                                                          &SDL_free);
    if (pref) return std::filesystem::path(pref.get());

    const std::string why = SDL_GetError();
    const char* home = std::getenv("HOME");
    std::filesystem::path fallback = home != nullptr && *home != '\0'
                                         ? std::filesystem::path(home) / ".local/share/escape-room"
                                         : std::filesystem::path("escape-room-data");
    log.write("data folder: SDL gives no folder (" + why + "); using " + fallback.string());
    return fallback;
}

}  // namespace platform
