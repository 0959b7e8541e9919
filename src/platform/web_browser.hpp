// Opening addresses from the page: a new tab with window.open(url, "_blank", "noopener"), so
// the opened page gets no handle on the game's. Only http and https addresses are opened;
// anything else is logged. The addresses opened are kept, in order, for the page's checks.
#pragma once

#include <string>
#include <vector>

#include "platform/browser.hpp"
#include "platform/log.hpp"

namespace platform {

class WebBrowser final : public Browser {
  public:
    explicit WebBrowser(DebugLog& log) : log_(log) {}
    void open(std::string_view url) override;
    // The page beside the game's own, in a new tab.
    void openOwnPage(std::string_view file, std::string_view fragment) override;
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    DebugLog& log_;
    std::vector<std::string> opened_;
};

}  // namespace platform
