// A command that could not do what it says (status 1): a missing object, a quit application.
#pragma once

#include <stdexcept>

namespace headless {

class ActionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace headless
