// The real filesystem, except that writes can be refused with a chosen error, as a full disk,
// a read-only folder or a denied permission would: for the scripted platform's store.
#pragma once

#include <memory>
#include <system_error>

#include "platform/file_ops.hpp"

namespace platform {

class WriteRefusingFileOps final : public FileOps {
  public:
    // Writes fail with `refusal` while it holds an error; it is read at each write.
    explicit WriteRefusingFileOps(const std::error_code& refusal) : refusal_(refusal) {}

    FileRead readFile(const std::filesystem::path& file) override { return real_->readFile(file); }
    std::error_code createFolder(const std::filesystem::path& folder) override {
        return real_->createFolder(folder);
    }
    std::error_code writeFileSynced(const std::filesystem::path& file,
                                    std::string_view data) override {
        if (refusal_) return refusal_;
        return real_->writeFileSynced(file, data);
    }
    std::error_code replace(const std::filesystem::path& from,
                            const std::filesystem::path& to) override {
        return real_->replace(from, to);
    }
    std::error_code syncFolder(const std::filesystem::path& folder) override {
        return real_->syncFolder(folder);
    }
    std::error_code remove(const std::filesystem::path& file) override {
        return real_->remove(file);
    }
    std::vector<std::string> entryNames(const std::filesystem::path& folder) override {
        return real_->entryNames(folder);
    }

  private:
    const std::error_code& refusal_;
    std::unique_ptr<FileOps> real_ = makeSystemFileOps();
};

}  // namespace platform
