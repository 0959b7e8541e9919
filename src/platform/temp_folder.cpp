/*
 * Makes a uniquely named folder by trying random numbers after the prefix, and deletes it again in
 * the destructor.
 */
#include "platform/temp_folder.hpp"

#include <random>
#include <string>
#include <system_error>

namespace platform {

TempFolder::TempFolder(std::string_view prefix) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            base / (std::string(prefix) + std::to_string(random() % 1000000000000ULL));
        // True only if this call made the folder; a name already taken gives false and another
        // try, so the destructor never deletes somebody else's folder.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::filesystem::filesystem_error("cannot make a temporary folder", base,
                                            std::make_error_code(std::errc::file_exists));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
