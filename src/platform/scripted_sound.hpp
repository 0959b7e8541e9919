// Sound for headless runs: no device, but each playback lasts as long as its file would on a
// virtual clock, so "is a sound still playing" has the same answer as on a real device.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/sound.hpp"

namespace platform {

// The length of a WAV file in milliseconds, or a negative number (with `error` set) if it
// cannot be read. Needs no audio device.
double wavDurationMs(const std::filesystem::path& file, std::string& error);

class ScriptedSoundPlayer final : public SoundPlayer {
  public:
    ScriptedSoundPlayer(DebugLog& log, std::function<double()> nowMs);

    void registerSound(std::string name, std::filesystem::path file) override;
    void play(std::string_view name) override;
    void stopAll() override;
    int playingCount() const override;
    int startedCount(std::string_view name) const override;

    // 0 for a file that would not load, -1 for an unknown name.
    double durationMs(std::string_view name) const;

  private:
    struct Sound {
        double durationMs = 0;
        int started = 0;
    };
    struct Playback {
        double endMs;
    };

    DebugLog& log_;
    std::function<double()> nowMs_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::vector<Playback> playing_;
};

}  // namespace platform
