#include "platform/sdl_browser.hpp"

#include <SDL.h>

#include <string>

#include "platform/web_address.hpp"

namespace platform {

void SdlBrowser::open(std::string_view url) {
    const std::string address(url);
    if (!isWebAddress(url)) {
        log_.write("browser: not a web address, not opened: \"" + address + "\"");
        return;
    }
#if SDL_VERSION_ATLEAST(2, 0, 14)
    if (SDL_OpenURL(address.c_str()) != 0) {
        log_.write("browser: cannot open " + address + ": " + SDL_GetError());
    }
#else
    log_.write("browser: this SDL cannot open " + address);
#endif
}

}  // namespace platform
