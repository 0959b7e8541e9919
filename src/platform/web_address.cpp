/*
 * Checks and builds addresses as plain text. withQuery and fileAddress share percentEncoded, which
 * works byte by byte, while isWebAddress only tests and changes nothing.
 */
#include "platform/web_address.hpp"

#include <algorithm>

namespace platform {
namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // A plain char may be negative, which would index outside kHex. As unsigned bytes, a space
        // becomes %20 and a UTF-8 é becomes %C3%A9.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

bool isWebAddress(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://"}) {
        // The scheme must match in lower case, and an address that is only the scheme is refused.
        if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) continue;
        // A space, a line break, a NUL or any other control character never belongs in an
        // address; a browser or a log line would read it differently.
        return std::none_of(url.begin(), url.end(), [](char ch) {
            const auto c = static_cast<unsigned char>(ch);
            return c <= 0x20 || c == 0x7f;
        });
    }
    return false;
}

std::string withQuery(std::string_view address, std::string_view key, std::string_view value) {
    std::string out(address);
    out += out.find('?') == std::string::npos ? '?' : '&';
    out += percentEncoded(key);
    out += '=';
    out += percentEncoded(value);
    return out;
}

std::string fileAddress(const std::filesystem::path& path) {
    std::string out = "file://";
    const std::string text = path.generic_string();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t slash = text.find('/', at);
        const std::size_t end = slash == std::string::npos ? text.size() : slash;
        out += percentEncoded(std::string_view(text).substr(at, end - at));
        if (slash != std::string::npos) out += '/';
        at = end + 1;
    }
    return out;
}

}  // namespace platform
