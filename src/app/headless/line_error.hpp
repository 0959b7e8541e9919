// A fault in one line of a script; the parser adds the file and the line number.
#pragma once

#include <stdexcept>

namespace headless {

class LineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace headless
