// Sounds registered by name; each play starts a new playback that may overlap the others.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    virtual void registerSound(std::string name, std::filesystem::path file) = 0;
    // Starts a new playback. An unregistered name is logged and plays nothing.
    virtual void play(std::string_view name) = 0;
    virtual void stopAll() = 0;
    virtual int playingCount() const = 0;
    // How many times `name` was started, whether or not it could be heard.
    virtual int startedCount(std::string_view name) const = 0;
};

}  // namespace platform
