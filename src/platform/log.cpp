/*
 * Keeps log lines in memory and copies each to stderr and to a file when those are on. openFile()
 * reports its own failure through write(), which then reaches only the other two.
 */
#include "platform/log.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform {

bool DebugLog::openFile(const std::filesystem::path& file) {
    file_.close();
    // Opening a stream need not set errno, so a stale value must not pass for the reason.
    errno = 0;
    file_.open(file, std::ios::out | std::ios::app);
    if (!file_) {
        const int err = errno;
        std::string reason = err != 0 ? std::generic_category().message(err) : "cannot open";
        write("log: cannot open " + file.string() + ": " + reason);
        return false;
    }
    return true;
}

void DebugLog::write(std::string_view line) {
    lines_.emplace_back(line);
    if (echoToStderr_) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (file_.is_open()) {
        // Flushed per line so the file is complete up to a crash.
        file_ << line << '\n' << std::flush;
    }
}

int DebugLog::countContaining(std::string_view text) const {
    // A line holding the text twice counts once.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [text](const auto& l) {
        return l.find(text) != std::string::npos;
    }));
}

}  // namespace platform
