// Reads the headless command line: --headless --script FILE [--store DIR] [--trace] [--log FILE].
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/headless/headless.hpp"

namespace headless {

// Whether the arguments (without the program name) ask for headless mode.
bool wantsHeadless(const std::vector<std::string>& args);

// The options, or nothing with `error` set when an argument is unknown or a value missing.
std::optional<HeadlessOptions> parseHeadlessArgs(const std::vector<std::string>& args,
                                                 std::string& error);

}  // namespace headless
