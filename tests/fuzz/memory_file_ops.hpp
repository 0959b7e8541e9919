// A device in memory for the fuzzers: files are texts in a map, and nothing touches the disk.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_ops.hpp"
#include "platform/key_value_store.hpp"
#include "platform/log.hpp"

namespace fuzz {

// Stands in for the disk beneath a KeyValueStore: paths, as strings, are the keys of a map the
// caller owns, and file contents are its values. The map is held by reference, so it must outlive
// the store, and the caller can plant files before opening, look at them afterwards and open a
// second store on the same contents. Writes show in the map at once, so the folder and sync
// operations have nothing to do.
class MemoryFileOps final : public platform::FileOps {
  public:
    explicit MemoryFileOps(std::map<std::string, std::string>& files) : files_(files) {}

    platform::FileRead readFile(const std::filesystem::path& file) override {
        platform::FileRead result;
        const auto it = files_.find(file.string());
        // An absent file keeps the status a new FileRead starts with, neither Ok nor Failed being
        // set here.
        if (it == files_.end()) return result;
        // A text of exactly kMaxStoreFileBytes is still read; one byte more fails and hands back
        // no text.
        if (it->second.size() > platform::kMaxStoreFileBytes) {
            result.status = platform::FileRead::Status::Failed;
            result.error = "too large";
            return result;
        }
        result.status = platform::FileRead::Status::Ok;
        result.text = it->second;
        return result;
    }
    std::error_code createFolder(const std::filesystem::path&) override { return {}; }
    std::error_code writeFileSynced(const std::filesystem::path& file,
                                    std::string_view data) override {
        files_[file.string()] = std::string(data);
        return {};
    }
    std::error_code replace(const std::filesystem::path& from,
                            const std::filesystem::path& to) override {
        files_[to.string()] = files_[from.string()];
        files_.erase(from.string());
        return {};
    }
    std::error_code syncFolder(const std::filesystem::path&) override { return {}; }
    std::error_code remove(const std::filesystem::path& file) override {
        files_.erase(file.string());
        return {};
    }
    std::vector<std::string> entryNames(const std::filesystem::path& folder) override {
        std::vector<std::string> names;
        for (const auto& [path, text] : files_) {
            const std::filesystem::path file(path);
            // Only direct children count: in "/store", "/store/Fuzz.json" gives "Fuzz.json", while
            // "/store/a/b.json" is passed over.
            if (file.parent_path() == folder) names.push_back(file.filename().string());
        }
        return names;
    }

  private:
    std::map<std::string, std::string>& files_;
};

// The store named `name` in the in-memory folder "/store".
inline std::unique_ptr<platform::KeyValueStore> openMemoryStore(
    std::map<std::string, std::string>& files, std::string_view name, platform::DebugLog& log) {
    return platform::KeyValueStore::open("/store", name, log,
                                         std::make_unique<MemoryFileOps>(files));
}

}  // namespace fuzz
