/*
 * Hands addresses to the page's er_open_address once they pass a check, isWebAddress for outside
 * ones and isOwnPageName for the game's own. Accepted addresses are added to opened_ first;
 * refused ones are only logged.
 */
#include "platform/web_browser.hpp"

#include "platform/web_address.hpp"
#include "platform/web_platform_js.hpp"

namespace platform {

void WebBrowser::open(std::string_view url) {
    // The copy supplies the terminating NUL that c_str() needs and a string_view does not promise.
    const std::string address(url);
    if (!isWebAddress(url)) {
        log_.write("browser: not a web address, not opened: \"" + address + "\"");
        return;
    }
    opened_.push_back(address);
    er_open_address(address.c_str());
}

void WebBrowser::openOwnPage(std::string_view file, std::string_view fragment) {
    if (!isOwnPageName(file, fragment)) {
        log_.write("browser: not a page of the game, not opened: \"" + std::string(file) + "\"");
        return;
    }
    const std::string address =
        std::string(file) + (fragment.empty() ? "" : "#") + std::string(fragment);
    opened_.push_back(address);
    er_open_address(address.c_str());
}

}  // namespace platform
