// Reads a scenario script into commands, or says at which line and why it cannot.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/headless/script.hpp"
#include "app/headless/set_keys.hpp"

namespace headless {

// A script that cannot be read or parsed: the driver prints `FILE:LINE: why` and exits 2.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(std::string file, int line, const std::string& why);
    const std::string& file() const { return file_; }
    int line() const { return line_; }  // 0 when the file itself cannot be read
    const std::string& why() const { return why_; }

  private:
    std::string file_;
    int line_;
    std::string why_;
};

// `file` names the script in messages.
Script parseScript(std::string_view text, const std::string& file, const SetKeyTable& setKeys);
Script loadScript(const std::filesystem::path& path, const SetKeyTable& setKeys);

}  // namespace headless
