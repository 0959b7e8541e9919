// The system's browser through SDL_OpenURL (no shell). Only http and https addresses are
// passed on; anything else, and any failure, is logged. The game's own pages open as file
// addresses in `ownPages`, the folder they ship in.
#pragma once

#include <filesystem>
#include <string>

#include "platform/browser.hpp"
#include "platform/log.hpp"

namespace platform {

class SdlBrowser final : public Browser {
  public:
    SdlBrowser(DebugLog& log, std::filesystem::path ownPages)
        : log_(log), ownPages_(std::move(ownPages)) {}
    void open(std::string_view url) override;
    void openOwnPage(std::string_view file, std::string_view fragment) override;

  private:
    void openUrl(const std::string& address);

    DebugLog& log_;
    std::filesystem::path ownPages_;
};

}  // namespace platform
