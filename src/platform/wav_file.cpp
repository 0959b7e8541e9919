/*
 * Turns the bytes of a WAV file into a WavSound, whose samples stay in their stored form until
 * sample16 converts them one at a time. readWav loads the file and passes it to parseWav, which
 * walks the chunks, takes the format from "fmt " and returns at the first "data" chunk. Other
 * chunks are skipped, and whatever cannot be used ends in a WavError.
 */
#include "platform/wav_file.hpp"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xfffe;

// Builds the value from the last byte down, so the host's own byte order does not matter: 34 12 in
// hex gives 0x1234. The caller guarantees that size bytes are there, four at most.
std::uint32_t little(const std::uint8_t* at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

}  // namespace

// The index counts single samples, not frames, and is not checked against the data.
std::int16_t WavSound::sample16(std::size_t index) const {
    const std::size_t bytes = static_cast<std::size_t>(bits / 8);
    const std::uint8_t* at = data.data() + index * bytes;
    if (floats) {
        float value;
        const std::uint32_t raw = little(at, 4);
        std::memcpy(&value, &raw, sizeof value);
        // clamp would let a NaN through, and converting that to an integer is undefined.
        if (!(value == value)) return 0;  // NaN
        const float clamped = std::clamp(value, -1.0f, 1.0f);
        // The scale is symmetric: 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives 16383 because
        // the fraction is dropped.
        return static_cast<std::int16_t>(clamped * 32767.0f);
    }
    // 8-bit samples are unsigned with silence at 128, so 0 becomes -32768 and 255 becomes 32512.
    if (bits == 8) return static_cast<std::int16_t>((at[0] - 128) * 256);
    // The two highest bytes of a signed sample of 16, 24 or 32 bits.
    return static_cast<std::int16_t>(little(at + bytes - 2, 2));
}

WavSound parseWav(const std::vector<std::uint8_t>& bytes) {
    auto fail = [](const std::string& why) { return WavError(why); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw fail("not a WAV file (no RIFF WAVE header)");
    }
    WavSound sound;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = little(chunk + 4, 4);
        const std::size_t body = at + 8;
        // A chunk may claim more bytes than the file has; a cut-off data chunk then still yields
        // the part that is there.
        const std::size_t available = std::min(size, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (available < 16) throw fail("its format chunk is too short");
            const std::uint8_t* f = bytes.data() + body;
            std::uint16_t encoding = static_cast<std::uint16_t>(little(f, 2));
            sound.channels = static_cast<int>(little(f + 2, 2));
            sound.rate = static_cast<int>(little(f + 4, 4));
            sound.bits = static_cast<int>(little(f + 14, 2));
            // An extensible header keeps its real encoding at offset 24. Without those bytes the
            // encoding stays kExtensible and is refused below.
            if (encoding == kExtensible && available >= 26) {
                encoding = static_cast<std::uint16_t>(little(f + 24, 2));  // the sub-format
            }
            const bool integers = encoding == kPcm && (sound.bits == 8 || sound.bits == 16 ||
                                                       sound.bits == 24 || sound.bits == 32);
            sound.floats = encoding == kFloat && sound.bits == 32;
            if (!integers && !sound.floats) {
                throw fail("unsupported encoding " + std::to_string(encoding) + " with " +
                           std::to_string(sound.bits) + " bits (PCM or 32-bit float only)");
            }
            // A rate too big for int has turned negative in the cast and is refused here too. Both
            // values are later used as divisors.
            if (sound.channels < 1 || sound.rate < 1) throw fail("no channels or no sample rate");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // frameBytes() is zero until a format is read, and the remainder below would divide by
            // it.
            if (!haveFormat) throw fail("its data comes before its format");
            // Drops a partial last frame: 10 bytes of 4-byte frames keep 8.
            const std::size_t whole = available - available % sound.frameBytes();
            sound.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                              bytes.begin() + static_cast<std::ptrdiff_t>(body + whole));
            return sound;
        }
        // A chunk of 5 bytes is followed by one padding byte, so 6 are skipped.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    throw fail(haveFormat ? "no data chunk" : "no format chunk");
}

WavSound readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw WavError("cannot be opened");
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return parseWav(bytes);
}

}  // namespace platform
