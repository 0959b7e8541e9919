// Opening an address in the external browser.
#pragma once

#include <string_view>

namespace platform {

class Browser {
  public:
    virtual ~Browser() = default;
    virtual void open(std::string_view url) = 0;
};

}  // namespace platform
