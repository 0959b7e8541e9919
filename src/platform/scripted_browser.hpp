// A browser that only remembers what it was asked to open.
#pragma once

#include <string>
#include <vector>

#include "platform/browser.hpp"

namespace platform {

class ScriptedBrowser final : public Browser {
  public:
    void open(std::string_view url) override { opened_.emplace_back(url); }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace platform
