// The system's browser through SDL_OpenURL (no shell). Only http and https addresses are
// passed on; anything else, and any failure, is logged.
#pragma once

#include "platform/browser.hpp"
#include "platform/log.hpp"

namespace platform {

class SdlBrowser final : public Browser {
  public:
    explicit SdlBrowser(DebugLog& log) : log_(log) {}
    void open(std::string_view url) override;

  private:
    DebugLog& log_;
};

}  // namespace platform
