// One game per store: an advisory lock on a lock file beside the store's record. The system
// lets it go when the process ends, however it ends, so a crash never leaves the store locked.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class StoreLock {
  public:
    enum class Status {
        Held,           // this object holds the lock until it is destroyed
        HeldElsewhere,  // another game (another process or another StoreLock) holds it
        Failed,         // the lock file cannot be made or locked (a read-only folder, ...)
        Unsupported,    // this system has no advisory locks here
    };

    // Locks `<folder>/<storeName>.lock`, making the folder and the file if they are missing.
    // Never waits: a lock held elsewhere is reported at once.
    StoreLock(const std::filesystem::path& folder, std::string_view storeName);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    Status status() const { return status_; }
    const std::filesystem::path& file() const { return file_; }
    // Why the lock could not be taken, when Failed.
    const std::string& error() const { return error_; }

  private:
    std::filesystem::path file_;
    Status status_ = Status::Unsupported;
    std::string error_;
    [[maybe_unused]] int fd_ = -1;  // the locked file, where the system has such locks
};

}  // namespace platform
