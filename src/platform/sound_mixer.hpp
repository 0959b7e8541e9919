// Mixes playbacks of 16-bit sounds into one output stream: each playback a voice, the voices
// summed and clipped to 16 bits. Knows no device: whoever owns one feeds it from `mix`.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// A sound's samples, interleaved in the output's channel layout and rate.
using SoundSamples = std::vector<std::int16_t>;

class SoundMixer {
  public:
    explicit SoundMixer(int voices);

    // Starts `samples` from their beginning on a free voice; false when every voice is busy.
    bool start(std::shared_ptr<const SoundSamples> samples);
    void stopAll();
    int playing() const;

    // Fills `out` with the next samples of every voice, summed and clipped; silence where
    // nothing plays. A voice whose sound has ended is free again.
    void mix(std::span<std::int16_t> out);

  private:
    struct Voice {
        std::shared_ptr<const SoundSamples> samples;  // null: free
        std::size_t at = 0;
    };
    std::vector<Voice> voices_;
};

}  // namespace platform
