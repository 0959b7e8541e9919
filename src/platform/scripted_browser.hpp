// A browser that only remembers what it was asked to open.
#pragma once

#include <string>
#include <vector>

#include "platform/browser.hpp"

namespace platform {

class ScriptedBrowser final : public Browser {
  public:
    void open(std::string_view url) override { opened_.emplace_back(url); }
    // Remembers the page as the web build opens it, beside the game's own page.
    void openOwnPage(std::string_view file, std::string_view fragment) override {
        if (!isOwnPageName(file, fragment)) return;
        opened_.push_back(std::string(file) + (fragment.empty() ? "" : "#") +
                          std::string(fragment));
    }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace platform
