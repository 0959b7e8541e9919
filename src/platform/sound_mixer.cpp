/*
 * Keeps a fixed set of voices, where a null samples pointer marks a free one. start fills the
 * first free voice, mix adds up and advances the busy ones, and stopAll empties them. No method
 * takes a lock, so calls from different threads must be serialised by the caller.
 */
#include "platform/sound_mixer.hpp"

#include <algorithm>
#include <limits>

namespace platform {

SoundMixer::SoundMixer(int voices) : voices_(static_cast<std::size_t>(voices)) {}

bool SoundMixer::start(std::shared_ptr<const SoundSamples> samples) {
    const auto free = std::find_if(voices_.begin(), voices_.end(),
                                   [](const Voice& v) { return v.samples == nullptr; });
    if (free == voices_.end()) return false;
    *free = Voice{std::move(samples), 0};
    return true;
}

void SoundMixer::stopAll() {
    for (Voice& v : voices_) v = Voice{};
}

int SoundMixer::playing() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.samples != nullptr; }));
}

void SoundMixer::mix(std::span<std::int16_t> out) {
    constexpr int kLow = std::numeric_limits<std::int16_t>::min();
    constexpr int kHigh = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Summed as int so that loud voices cannot wrap: 30000 + 10000 gives 40000, which the
        // clamp turns into 32767.
        int sum = 0;
        for (const Voice& v : voices_) {
            if (v.samples && v.at + i < v.samples->size()) sum += (*v.samples)[v.at + i];
        }
        out[i] = static_cast<std::int16_t>(std::clamp(sum, kLow, kHigh));
    }
    for (Voice& v : voices_) {
        if (!v.samples) continue;
        // Positions move only after the whole block is summed, because the loop above reads at
        // v.at + i.
        v.at += out.size();
        if (v.at >= v.samples->size()) v = Voice{};
    }
}

}  // namespace platform
