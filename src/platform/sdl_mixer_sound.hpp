// Sound through SDL_mixer. One instance per process: it owns the mixer's audio device.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/log.hpp"
#include "platform/sound.hpp"

struct Mix_Chunk;

namespace platform {

class SdlMixerSoundPlayer final : public SoundPlayer {
  public:
    // Opens the audio device. Without one it logs once and stays silent, still counting starts.
    explicit SdlMixerSoundPlayer(DebugLog& log);
    ~SdlMixerSoundPlayer() override;
    SdlMixerSoundPlayer(const SdlMixerSoundPlayer&) = delete;
    SdlMixerSoundPlayer& operator=(const SdlMixerSoundPlayer&) = delete;

    void registerSound(std::string name, std::filesystem::path file) override;
    void play(std::string_view name) override;
    void stopAll() override;
    int playingCount() const override;
    int startedCount(std::string_view name) const override;

    bool audible() const { return audioOpen_; }

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Sound {
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;  // null when the file would not load
        int started = 0;
    };

    DebugLog& log_;
    bool audioOpen_ = false;
    bool subsystemUp_ = false;
    std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace platform
