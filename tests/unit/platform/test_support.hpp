// Helpers shared by the platform tests: a scratch folder per test and small file writers.
#pragma once

#include "platform/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform::test {

// A fresh folder under the system temp folder, removed with everything in it afterwards.
class ScratchFolder : public platform::TempFolder {
  public:
    ScratchFolder() : TempFolder("er-platform-test-") {}
    std::filesystem::path operator/(const std::string& child) const { return path() / child; }
};

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A silent PCM WAV file with `frames` sample frames.
inline void writeWav(const std::filesystem::path& file, int rate, int channels, int bits,
                     int frames) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * bits / 8);
    std::vector<char> bytes;
    auto text = [&](const char* s) { bytes.insert(bytes.end(), s, s + 4); };
    auto number = [&](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    text("RIFF");
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);  // PCM
    number(static_cast<std::uint32_t>(channels), 2);
    number(static_cast<std::uint32_t>(rate), 4);
    number(static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    number(static_cast<std::uint32_t>(channels * bits / 8), 2);
    number(static_cast<std::uint32_t>(bits), 2);
    text("data");
    number(dataBytes, 4);
    bytes.resize(bytes.size() + dataBytes, bits == 8 ? static_cast<char>(0x80) : 0);
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace platform::test
