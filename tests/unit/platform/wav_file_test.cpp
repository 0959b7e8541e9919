// WAV files read without SDL: their formats, their samples as 16 bits, and the faults named.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/wav_file.hpp"
#include "test_support.hpp"

namespace platform {
namespace {

// Builds WAV files in memory and checks what parseWav makes of them. Bytes is an append-only
// buffer whose calls chain; format and data each use one to make a chunk, and wave joins chunks
// behind a RIFF header in the order given. The tests can so leave out, shorten or misstate a part,
// then compare the samples, or the exact text of the WavError thrown.
struct Bytes {
    std::vector<std::uint8_t> data;
    // Byte by byte: GCC 12 sees a false overflow in an inserted range when optimising.
    Bytes& text(const char* s) {
        for (; *s; ++s) data.push_back(static_cast<std::uint8_t>(*s));
        return *this;
    }
    Bytes& number(std::uint32_t v, int size) {
        // Lowest byte first, as RIFF stores numbers: 400 in 4 bytes becomes 0x90, 0x01, 0, 0.
        for (int i = 0; i < size; ++i) data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    Bytes& raw(const std::vector<std::uint8_t>& more) {
        for (std::uint8_t b : more) data.push_back(b);
        return *this;
    }
};

Bytes format(int encoding, int channels, int rate, int bits) {
    Bytes b;
    b.text("fmt ").number(16, 4).number(encoding, 2).number(channels, 2).number(rate, 4);
    // Bytes per second, then bytes per frame: 44100 Hz stereo at 16 bits gives 176400 and 4. The
    // division is whole, so 4 bits on one channel gives 0 bytes per frame.
    b.number(rate * channels * bits / 8, 4).number(channels * bits / 8, 2).number(bits, 2);
    return b;
}

// A RIFF WAVE file of the given chunks (its RIFF size is not checked, as by SDL).
std::vector<std::uint8_t> wave(std::vector<Bytes> chunks) {
    Bytes b;
    b.text("RIFF").number(0, 4).text("WAVE");
    for (const Bytes& c : chunks) b.raw(c.data);
    return b.data;
}

Bytes data(std::vector<std::uint8_t> samples) {
    Bytes b;
    // No padding follows an odd size, so such a chunk has to come last, as the three 8-bit samples
    // do.
    b.text("data").number(static_cast<std::uint32_t>(samples.size()), 4).raw(samples);
    return b;
}

TEST(WavFile, ReadsEachEncodingsSamplesAs16Bits) {
    struct Case {
        const char* name;
        int encoding, bits;
        std::vector<std::uint8_t> bytes;
        std::vector<std::int16_t> samples;
    };
    std::vector<std::uint8_t> floats(16);
    const float values[] = {0.5f, -1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN()};
    std::memcpy(floats.data(), values, sizeof values);
    // 8-bit samples are unsigned around 0x80, so 0xff gives 127 * 256 = 32512. Wider integers keep
    // their top two bytes. Floats scale by 32767 and drop the fraction: 0.5 gives 16383.
    const std::vector<Case> cases = {
        {"8-bit", 1, 8, {0x80, 0xff, 0x00}, {0, 32512, -32768}},
        {"16-bit", 1, 16, {0x34, 0x12, 0x00, 0x80}, {0x1234, -32768}},
        {"24-bit", 1, 24, {0xff, 0x34, 0x12, 0x00, 0x00, 0x80}, {0x1234, -32768}},
        {"32-bit", 1, 32, {0xff, 0xff, 0x34, 0x12}, {0x1234}},
        {"float", 3, 32, floats, {16383, -32767, 32767, 0}},  // beyond 1 clipped; NaN silent
    };
    for (const Case& c : cases) {
        const WavSound sound = parseWav(wave({format(c.encoding, 1, 8000, c.bits), data(c.bytes)}));
        // Fatal, since the loop below would otherwise index samples the sound lacks.
        ASSERT_EQ(sound.frames(), c.samples.size()) << c.name;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            EXPECT_EQ(sound.sample16(i), c.samples[i]) << c.name << " sample " << i;
        }
    }
}

TEST(WavFile, SkipsOtherChunksAndKeepsWholeFramesOfATruncatedFile) {
    Bytes list;
    list.text("LIST").number(3, 4).raw({1, 2, 3, 0});  // odd length, padded
    std::vector<std::uint8_t> file = wave({list, format(1, 2, 44100, 16)});
    Bytes head;
    // A frame here is 2 channels of 2 bytes, so 9 bytes hold two whole frames and the last byte is
    // dropped.
    head.text("data").number(400, 4).raw({1, 0, 2, 0, 3, 0, 4, 0, 5});  // 9 of 400 bytes
    for (std::uint8_t b : head.data) file.push_back(b);
    const WavSound sound = parseWav(file);
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.rate, 44100);
    EXPECT_EQ(sound.frames(), 2u);
    // Samples are indexed across channels: 3 is the second channel of the second frame.
    EXPECT_EQ(sound.sample16(3), 4);
}

TEST(WavFile, RefusesWhatItCannotPlaySayingWhy) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* why;
    };
    const std::vector<Case> cases = {
        {{'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'}, "not a WAV file (no RIFF WAVE header)"},
        {wave({data({0, 0})}), "its data comes before its format"},
        {wave({format(1, 1, 8000, 16)}), "no data chunk"},
        {wave({}), "no format chunk"},
        {wave({format(2, 1, 8000, 4), data({0, 0})}),
         "unsupported encoding 2 with 4 bits (PCM or 32-bit float only)"},
        {wave({format(1, 1, 8000, 12), data({0, 0})}),
         "unsupported encoding 1 with 12 bits (PCM or 32-bit float only)"},
        {wave({format(1, 0, 8000, 16), data({0, 0})}), "no channels or no sample rate"},
    };
    for (const Case& c : cases) {
        try {
            parseWav(c.bytes);
            // Reached only when parseWav returns; being non-fatal, it lets the remaining cases
            // run.
            ADD_FAILURE() << "accepted, expected: " << c.why;
        } catch (const WavError& e) {
            EXPECT_STREQ(e.what(), c.why);
        }
    }
    test::ScratchFolder folder;
    EXPECT_THROW(readWav(folder / "missing.wav"), WavError);
}

}  // namespace
}  // namespace platform
