// WAV files read without SDL: RIFF WAVE with integer PCM (8, 16, 24 or 32 bits) or 32-bit
// float samples, any rate and channel count.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct WavSound {
    int rate = 0;
    int channels = 0;
    int bits = 0;                    // bits of one sample of one channel
    bool floats = false;             // 32-bit IEEE floats rather than integers
    std::vector<std::uint8_t> data;  // whole frames only, as stored (little-endian)

    int frameBytes() const { return bits / 8 * channels; }
    std::size_t frames() const { return data.size() / static_cast<std::size_t>(frameBytes()); }
    double durationMs() const { return 1000.0 * static_cast<double>(frames()) / rate; }
    // Sample `index` of the interleaved data, as a 16-bit value.
    std::int16_t sample16(std::size_t index) const;
};

// Thrown with what is wrong with the file; whoever names the file says which.
class WavError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the file whole; throws WavError when it cannot be opened, is not a WAV file or is in
// an encoding other than the above.
WavSound readWav(const std::filesystem::path& file);
// The same for a file's bytes.
WavSound parseWav(const std::vector<std::uint8_t>& bytes);

}  // namespace platform
