/*
 * Remembers the keep-awake wish and switches SDL's screen saver off or on to match.
 */
#include "platform/sdl_application.hpp"

#include <SDL.h>

namespace platform {

void SdlApplication::setKeepAwake(bool on) {
    keepAwake_ = on;
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace platform
