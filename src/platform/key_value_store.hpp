// A local key-value store by name: one JSON object in `<folder>/<name>.json`.
// Reads and sets work on memory; write() puts the whole record on the device at once.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_ops.hpp"
#include "platform/log.hpp"

namespace platform {

class KeyValueStore {
    // Only open() can name this, so only open() constructs a store.
    struct Key {
        explicit Key() = default;
    };

  public:
    // The deepest nesting of lists and objects a stored file may hold; a deeper one is damaged.
    static constexpr int kMaxDepth = 32;

    // Why a file's text is damaged before any parsing (too large, nested too deep), or nothing.
    // Checked first because every step on a parsed value (copy, compare, dump) recurses.
    static std::optional<std::string> unparsableFault(std::string_view text);

    // Store names are [A-Za-z0-9_-]{1,64}, so a name can never reach outside the folder.
    static bool isValidName(std::string_view name);

    // Whether a folder entry is a temporary file of the store `storeName`: the one a write is
    // making now, or one a cut-short write left.
    static bool isTemporaryName(std::string_view entry, std::string_view storeName);

    // Loads the store if its file is there, and removes the temporary files cut-short writes left.
    // A damaged file (not JSON, not an object, larger than kMaxStoreFileBytes, nested deeper
    // than kMaxDepth, not a regular file) is logged and the store starts empty. An invalid
    // name is logged and gives nullptr.
    static std::unique_ptr<KeyValueStore> open(std::filesystem::path folder, std::string_view name,
                                               DebugLog& log,
                                               std::unique_ptr<FileOps> ops = makeSystemFileOps());

    KeyValueStore(Key, std::filesystem::path folder, std::string_view name, DebugLog& log,
                  std::unique_ptr<FileOps> ops);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

    // The value in memory, or nullptr. The pointer lasts until the next set() or clear().
    const nlohmann::ordered_json* read(std::string_view key) const;
    // Memory only. A key set again keeps its first position.
    void set(std::string_view key, nlohmann::ordered_json value);
    bool empty() const { return record_.empty(); }

    // Replaces the file atomically with the record in memory. On failure the earlier file
    // stays as it was, the failure is logged and false is returned; so does a record too large
    // or too deeply nested to be read again (file_too_large).
    bool write();
    // Why the last write failed; empty after a write that succeeded, and before any write.
    const std::error_code& writeError() const { return writeError_; }
    // Empties memory and removes the file at once.
    bool clear();

    // What is on the device right now, read fresh from the file (for tests and checks).
    std::optional<nlohmann::ordered_json> deviceValue(std::string_view key) const;
    bool deviceEmpty() const;

  private:
    void load();
    bool fail(std::string_view what, const std::filesystem::path& path, std::error_code ec);
    bool failWrite(std::string_view what, const std::filesystem::path& path, std::error_code ec);
    void removeTemporaries();

    std::filesystem::path folder_;
    std::string name_;
    std::filesystem::path file_;
    // Unique to this store object, so no two writers ever share one, even in one folder.
    std::filesystem::path tempFile_;
    std::error_code writeError_;
    DebugLog& log_;
    std::unique_ptr<FileOps> ops_;
    nlohmann::ordered_json record_ = nlohmann::ordered_json::object();
};

}  // namespace platform
