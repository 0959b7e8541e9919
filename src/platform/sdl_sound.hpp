// Sound on SDL's own audio device: WAV files converted once to the device's format, mixed by
// SoundMixer in SDL's audio callback. One instance per process: it owns the audio device.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/log.hpp"
#include "platform/sound.hpp"
#include "platform/sound_mixer.hpp"

namespace platform {

class SdlSoundPlayer final : public SoundPlayer {
  public:
    // Opens the audio device. Without one it logs once and stays silent, still counting starts.
    explicit SdlSoundPlayer(DebugLog& log);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // A file that cannot be read or converted is logged with its name and why, and plays
    // nothing.
    void registerSound(std::string name, std::filesystem::path file) override;
    void play(std::string_view name) override;
    void stopAll() override;
    int playingCount() const override;
    int startedCount(std::string_view name) const override;

    bool audible() const { return device_ != 0; }

  private:
    struct Sound {
        std::shared_ptr<const SoundSamples> samples;  // null when the file would not load
        int started = 0;
    };
    // SDL's audio callback.
    static void fill(void* self, std::uint8_t* stream, int bytes);

    DebugLog& log_;
    bool subsystemUp_ = false;
    std::uint32_t device_ = 0;  // SDL's audio device id; 0: none
    int deviceRate_ = 0;
    int deviceChannels_ = 0;
    SoundMixer mixer_;  // touched by the audio thread under the device's lock
    std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace platform
