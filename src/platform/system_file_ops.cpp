/*
 * Does file work on the real disk and hands failures back as error codes or a failed FileRead. A
 * caller can swap in new contents durably by writing a second file with writeFileSynced, moving it
 * over the old one with replace and then calling syncFolder. On POSIX systems the contents pass
 * through descriptors owned by UniqueFd, so type checks apply to the file actually opened;
 * elsewhere streams are used. Reading with the store's size limit and with a caller's own limit
 * share readRegularFile.
 */
#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/file_ops.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/web_storage.hpp"
#endif

#if defined(__unix__) || defined(__APPLE__)
#define ER_POSIX_FILES 1
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

// Must be called before anything else can change errno. In a return statement the result is built
// before local UniqueFd objects are destroyed, so their closing cannot overwrite it.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

#ifdef ER_POSIX_FILES

// Owns one file descriptor.
class UniqueFd {
  public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports the close's own error (it can carry a late write error).
    std::error_code close() {
        // The member is cleared before closing, so the destructor cannot close the same number
        // again even when this close reports an error; by then the number may belong to another
        // file.
        const int fd = std::exchange(fd_, -1);
        if (fd >= 0 && ::close(fd) != 0) return lastError();
        return {};
    }

  private:
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_;
};

// The mode counts only when the flags contain O_CREAT. An open interrupted by a signal is tried
// again; another failure gives an invalid UniqueFd with errno still describing it.
UniqueFd openFd(const std::filesystem::path& path, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return UniqueFd(fd);
}

#endif

constexpr const char* kNotRegular = "not a regular file";

FileRead failed(std::string reason) {
    FileRead r;
    r.status = FileRead::Status::Failed;
    r.error = std::move(reason);
    return r;
}

std::string tooLarge(std::size_t maxBytes) {
    return "larger than " + std::to_string(maxBytes) + " bytes";
}

class SystemFileOps final : public FileOps {
  public:
    FileRead readFile(const std::filesystem::path& file) override {
        return readRegularFile(file, kMaxStoreFileBytes);
    }

    std::error_code createFolder(const std::filesystem::path& folder) override {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        return ec;
    }

    // After an error the file may be empty or partly written, since opening it already cut it to
    // nothing. Write to a spare name when the old contents matter.
    std::error_code writeFileSynced(const std::filesystem::path& file,
                                    std::string_view data) override {
#ifdef ER_POSIX_FILES
        // Never through a link, and never blocking on a FIFO left in the file's place.
        UniqueFd fd = openFd(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (!fd.valid()) return lastError();
        struct stat opened {};
        if (::fstat(fd.get(), &opened) != 0) return lastError();
        if (!S_ISREG(opened.st_mode)) return std::make_error_code(std::errc::invalid_argument);
        while (!data.empty()) {
            // write may take less than it was given: if 4096 of 10000 bytes go out, remove_prefix
            // leaves 5904 for the next round.
            const ssize_t n = ::write(fd.get(), data.data(), data.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                return lastError();
            }
            data.remove_prefix(static_cast<std::size_t>(n));
        }
        // write only hands the bytes to the system. Without this sync, a rename that follows could
        // survive a power cut while the contents did not.
        if (::fsync(fd.get()) != 0) return lastError();
        return fd.close();
#else
        // No portable way to reach the device here; the stream is flushed and closed.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) return std::make_error_code(std::errc::io_error);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.flush();
        out.close();
        if (!out) return std::make_error_code(std::errc::io_error);
        return {};
#endif
    }

    std::error_code replace(const std::filesystem::path& from,
                            const std::filesystem::path& to) override {
        std::error_code ec;
        // An existing target file is replaced. On POSIX a reader sees either the old file or the
        // new one, and both paths must lie on the same filesystem.
        std::filesystem::rename(from, to, ec);
        return ec;
    }

    std::error_code syncFolder([[maybe_unused]] const std::filesystem::path& folder) override {
#if defined(__EMSCRIPTEN__)
        // The page's files live in memory; this writes them back to IndexedDB.
        persistFolders();
        return {};
#elif defined(ER_POSIX_FILES)
        UniqueFd fd = openFd(folder, O_RDONLY | O_DIRECTORY);
        if (!fd.valid()) return lastError();
        // Some filesystems cannot sync a folder at all; that is not a failed write.
        if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) return lastError();
        return fd.close();
#else
        return {};
#endif
    }

    std::error_code remove(const std::filesystem::path& file) override {
        std::error_code ec;
        // Removing a file that is not there counts as success.
        std::filesystem::remove(file, ec);
        return ec;
    }

    std::vector<std::string> entryNames(const std::filesystem::path& folder) override {
        std::vector<std::string> names;
        std::error_code ec;
        // A folder that cannot be opened gives an empty list, and an error midway ends the list
        // with the names found so far; the caller is told of neither. The names come in no
        // particular order.
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            names.push_back(it->path().filename().string());
        }
        return names;
    }
};

}  // namespace

FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead result;
    std::error_code ec;
    const auto st = std::filesystem::status(file, ec);
    // Tested before ec because a missing file can set ec too. It is returned with the status a new
    // FileRead starts with rather than as Failed.
    if (st.type() == std::filesystem::file_type::not_found) return result;
    if (ec) return failed(ec.message());
    // Opening a FIFO or a device could block for ever or read without end.
    if (st.type() != std::filesystem::file_type::regular) return failed(kNotRegular);
#ifdef ER_POSIX_FILES
    // Non-blocking, in case something else took the file's place since the check above.
    UniqueFd fd = openFd(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!fd.valid()) return failed(lastError().message());
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) return failed(lastError().message());
    if (!S_ISREG(opened.st_mode)) return failed(kNotRegular);
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(lastError().message());
        }
        result.text.append(buffer, static_cast<std::size_t>(n));
        // Checked after each block, so a file that grows during the read is stopped at most 8192
        // bytes past the limit. Exactly maxBytes is still accepted.
        if (result.text.size() > maxBytes) return failed(tooLarge(maxBytes));
    }
#else
    if (std::filesystem::file_size(file, ec) > maxBytes) return failed(tooLarge(maxBytes));
    std::ifstream in(file, std::ios::binary);
    if (!in) return failed("cannot open");
    result.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return failed("read error");
    // Measured again because the file may have grown since its size was asked for.
    if (result.text.size() > maxBytes) return failed(tooLarge(maxBytes));
#endif
    result.status = FileRead::Status::Ok;
    return result;
}

std::unique_ptr<FileOps> makeSystemFileOps() {
    return std::make_unique<SystemFileOps>();
}

}  // namespace platform
