/*
 * Turns foreign text into a bounded single line for the log, byte by byte, and reduces secrets to
 * a length and a short tail.
 */
#include "game/services/outside_text.hpp"

namespace game {

std::string outsideText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // The cut counts input bytes, before escaping: 200 control bytes can still grow to 800
    // characters.
    const std::string_view kept = text.substr(0, kOutsideTextLimit);
    for (const char ch : kept) {
        // Unsigned, so bytes from 0x80 up do not count as below 0x20 and pass unchanged, which
        // keeps UTF-8 letters.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (ch == '\\') {
            // Doubled, so a backslash in the text is not taken for an escape.
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        } else {
            out += ch;
        }
    }
    if (text.size() > kOutsideTextLimit) out += "...";
    return out;
}

std::string redacted(std::string_view secret) {
    // Four characters or fewer would show all of it: then only the length.
    const std::size_t shown = secret.size() > 4 ? 4 : 0;
    std::string out = "[" + std::to_string(secret.size()) + " chars";
    if (shown > 0) out += ", ..." + outsideText(secret.substr(secret.size() - shown));
    return out + "]";
}

}  // namespace game
