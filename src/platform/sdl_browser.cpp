/*
 * Hands addresses to the system's browser through SDL. open() and openOwnPage() each check their
 * input before openUrl() runs; refusals and failures end in the log.
 */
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
    openUrl(address);
}

void SdlBrowser::openOwnPage(std::string_view file, std::string_view fragment) {
    if (!isOwnPageName(file, fragment)) {
        log_.write("browser: not a page of the game, not opened: \"" + std::string(file) + "\"");
        return;
    }
    std::error_code ignored;
    const std::filesystem::path page = std::filesystem::absolute(ownPages_ / file, ignored);
    // The fragment is joined after fileAddress() has built the address, so its "#" is not taken as
    // part of the file name.
    openUrl(fileAddress(page) + (fragment.empty() ? "" : "#") + std::string(fragment));
}

void SdlBrowser::openUrl(const std::string& address) {
#if SDL_VERSION_ATLEAST(2, 0, 14)
    // SDL_OpenURL does not exist before SDL 2.0.14.
    if (SDL_OpenURL(address.c_str()) != 0) {
        log_.write("browser: cannot open " + address + ": " + SDL_GetError());
    }
#else
    log_.write("browser: this SDL cannot open " + address);
#endif
}

}  // namespace platform
