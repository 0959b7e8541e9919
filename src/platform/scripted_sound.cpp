/*
 * Simulates playback by arithmetic on a clock the caller supplies. registerSound() reads a file's
 * length, play() turns it into an end time, and playingCount() compares the end times with the
 * clock. An unreadable file keeps an entry of length 0, so its starts are counted although it
 * never counts as playing.
 */
#include "platform/scripted_sound.hpp"

#include <algorithm>
#include <utility>

#include "platform/wav_file.hpp"

namespace platform {

double wavDurationMs(const std::filesystem::path& file, std::string& error) {
    try {
        return readWav(file).durationMs();
    } catch (const WavError& e) {
        error = e.what();
        return -1;
    }
}

ScriptedSoundPlayer::ScriptedSoundPlayer(DebugLog& log, std::function<double()> nowMs)
    : log_(log), nowMs_(std::move(nowMs)) {}

void ScriptedSoundPlayer::registerSound(std::string name, std::filesystem::path file) {
    std::string error;
    const double ms = wavDurationMs(file, error);
    if (ms < 0) log_.write("sound: cannot load " + file.string() + ": " + error);
    // Registering a name again replaces the length and keeps its start count.
    sounds_[std::move(name)].durationMs = std::max(ms, 0.0);
}

void ScriptedSoundPlayer::play(std::string_view name) {
    const auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        log_.write("sound: no sound named \"" + std::string(name) + "\"");
        return;
    }
    ++it->second.started;
    const double now = nowMs_();
    // Ended playbacks are dropped here so the list stays as short as what is audible.
    std::erase_if(playing_, [now](const Playback& p) { return p.endMs <= now; });
    // Started at 100 with a length of 250, a sound ends at 350 and no longer counts at 350.
    if (it->second.durationMs > 0) playing_.push_back({now + it->second.durationMs});
}

void ScriptedSoundPlayer::stopAll() {
    playing_.clear();
}

int ScriptedSoundPlayer::playingCount() const {
    const double now = nowMs_();
    // Ended entries stay until the next play() or stopAll(), so they are skipped here.
    return static_cast<int>(std::count_if(playing_.begin(), playing_.end(),
                                          [now](const Playback& p) { return p.endMs > now; }));
}

int ScriptedSoundPlayer::startedCount(std::string_view name) const {
    const auto it = sounds_.find(name);
    return it == sounds_.end() ? 0 : it->second.started;
}

double ScriptedSoundPlayer::durationMs(std::string_view name) const {
    const auto it = sounds_.find(name);
    return it == sounds_.end() ? -1 : it->second.durationMs;
}

}  // namespace platform
