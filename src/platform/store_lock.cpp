#include "platform/store_lock.hpp"

#include <cerrno>
#include <system_error>

#if (defined(__unix__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
#define ER_FILE_LOCKS 1
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace platform {

StoreLock::StoreLock(const std::filesystem::path& folder, std::string_view storeName)
    : file_(folder / (std::string(storeName) + ".lock")) {
#ifdef ER_FILE_LOCKS
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        status_ = Status::Failed;
        error_ = ec.message();
        return;
    }
    do {
        fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        status_ = Status::Failed;
        error_ = std::generic_category().message(errno);
        return;
    }
    // A lock of the open file, not of the process: two objects in one process exclude each
    // other as two processes do.
    int locked = -1;
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        status_ = Status::Held;
        return;
    }
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        status_ = Status::HeldElsewhere;
    } else {
        status_ = Status::Failed;
        error_ = std::generic_category().message(error);
    }
#endif
}

StoreLock::~StoreLock() {
#ifdef ER_FILE_LOCKS
    // Closing the file lets the lock go; the file stays, so no other game can lock a file
    // that is being removed.
    if (fd_ >= 0) ::close(fd_);
#endif
}

}  // namespace platform
