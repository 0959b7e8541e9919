// The local store as it is on the device: what the store file in the store folder holds now.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/headless/value.hpp"

namespace headless {

class StoreProbe {
  public:
    // `storeName` is the name the application opens its store by; empty when not known, and
    // then the one store file found in the folder is read.
    StoreProbe(std::filesystem::path folder, std::string storeName);

    const std::filesystem::path& folder() const { return folder_; }
    // Throws ActionError when the store's name is not known.
    std::filesystem::path storeFile() const;

    // An absent or unreadable file is empty, as the application would find it.
    bool empty() const;
    // The value under `key` as last written; nothing when the key is not there.
    std::optional<Value> value(std::string_view key) const;
    // Makes the device hold the record in `record` (a file in the store's own format).
    void seed(const std::filesystem::path& record) const;

  private:
    std::optional<std::filesystem::path> findFile() const;

    std::filesystem::path folder_;
    std::string storeName_;
};

}  // namespace headless
