/*
 * Accepts a page's file name and fragment only if they are made of a few plain ASCII characters.
 */
#include "platform/browser.hpp"

#include <algorithm>

namespace platform {
namespace {

bool plain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

}  // namespace

bool isOwnPageName(std::string_view file, std::string_view fragment) {
    // With no slash and no leading dot allowed, "../a.html" and ".." both fail.
    const bool fileOk =
        !file.empty() && file.front() != '.' &&
        std::all_of(file.begin(), file.end(), [](char c) { return plain(c) || c == '.'; });
    return fileOk && std::all_of(fragment.begin(), fragment.end(), plain);
}

}  // namespace platform
