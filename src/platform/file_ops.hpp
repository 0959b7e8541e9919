// The few filesystem steps the key-value store takes, behind a seam so tests can make any
// one of them fail.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// The largest file the store reads: a record is a few kilobytes, so anything near this is
// damaged, and refusing it before reading keeps a huge file from filling memory.
inline constexpr std::size_t kMaxStoreFileBytes = 1 << 20;

struct FileRead {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string text;   // the whole file when Ok
    std::string error;  // the reason when Failed
};

// Reads `file` if it is a regular file no larger than `maxBytes`. It is opened without blocking
// and checked again once open, so a FIFO or a device in its place is Failed, never waited on
// or read without end.
FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

class FileOps {
  public:
    virtual ~FileOps() = default;

    // Reads only a regular file, without blocking (a FIFO or a device in its place is Failed),
    // and refuses (Failed) one larger than kMaxStoreFileBytes.
    virtual FileRead readFile(const std::filesystem::path& file) = 0;
    // Creates the folder and its parents; an existing folder is fine.
    virtual std::error_code createFolder(const std::filesystem::path& folder) = 0;
    // Creates or truncates `file`, writes all of `data`, flushes it to the device and closes it.
    virtual std::error_code writeFileSynced(const std::filesystem::path& file,
                                            std::string_view data) = 0;
    // Renames `from` over `to` in one step.
    virtual std::error_code replace(const std::filesystem::path& from,
                                    const std::filesystem::path& to) = 0;
    // Makes a rename or removal in `folder` durable; a no-op where the OS has no such call.
    virtual std::error_code syncFolder(const std::filesystem::path& folder) = 0;
    // Removes a file; a file that is not there is fine.
    virtual std::error_code remove(const std::filesystem::path& file) = 0;
    // The names of the entries of `folder`; none when it cannot be listed.
    virtual std::vector<std::string> entryNames(const std::filesystem::path& folder) = 0;
};

// The real filesystem.
std::unique_ptr<FileOps> makeSystemFileOps();

}  // namespace platform
