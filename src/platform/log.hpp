// The debug log: every line goes to memory, to stderr unless silenced, and to a file if opened.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DebugLog {
  public:
    explicit DebugLog(bool echoToStderr = true) : echoToStderr_(echoToStderr) {}
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    // Appends every later line to `file` (`--log FILE`). A file that cannot be opened is
    // reported in the log and false is returned; the log goes on without it.
    bool openFile(const std::filesystem::path& file);

    void setEchoToStderr(bool on) { echoToStderr_ = on; }
    bool echoesToStderr() const { return echoToStderr_; }

    void write(std::string_view line);

    const std::vector<std::string>& lines() const { return lines_; }
    int countContaining(std::string_view text) const;

  private:
    bool echoToStderr_;
    std::ofstream file_;
    std::vector<std::string> lines_;
};

}  // namespace platform
