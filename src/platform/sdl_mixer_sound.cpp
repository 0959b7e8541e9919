/*
 * Plays sounds through SDL_mixer channels. registerSound() loads a chunk under a name, play()
 * starts it on a free channel, and starts are counted apart from what is audible. Without a device
 * the names are still registered, so play() counts the start and does nothing more. The
 * constructor records how far it got, and the destructor undoes just those steps in reverse.
 */
#include "platform/sdl_mixer_sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {
// How many sounds can overlap; a further play() fails and is logged.
constexpr int kChannels = 16;
}

void SdlMixerSoundPlayer::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlMixerSoundPlayer::SdlMixerSoundPlayer(DebugLog& log) : log_(log) {
    subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemUp_ && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 512) == 0) {
        audioOpen_ = true;
        Mix_AllocateChannels(kChannels);
        return;
    }
    log_.write(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
}

SdlMixerSoundPlayer::~SdlMixerSoundPlayer() {
    // Playing channels still use the chunks that are freed next.
    if (audioOpen_) Mix_HaltChannel(-1);
    sounds_.clear();  // chunks go before the device
    if (audioOpen_) Mix_CloseAudio();
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerSoundPlayer::registerSound(std::string name, std::filesystem::path file) {
    Sound& sound = sounds_[std::move(name)];
    sound.chunk.reset();
    if (!audioOpen_) return;
    sound.chunk.reset(Mix_LoadWAV(file.string().c_str()));
    if (!sound.chunk) {
        log_.write("sound: cannot load " + file.string() + ": " + Mix_GetError());
    }
}

void SdlMixerSoundPlayer::play(std::string_view name) {
    const auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        log_.write("sound: no sound named \"" + std::string(name) + "\"");
        return;
    }
    ++it->second.started;
    if (!it->second.chunk) return;
    // Channel -1 picks a free one; 0 repeats means the sound plays once.
    if (Mix_PlayChannel(-1, it->second.chunk.get(), 0) < 0) {
        log_.write("sound: cannot play \"" + it->first + "\": " + Mix_GetError());
    }
}

void SdlMixerSoundPlayer::stopAll() {
    if (audioOpen_) Mix_HaltChannel(-1);
}

int SdlMixerSoundPlayer::playingCount() const {
    return audioOpen_ ? Mix_Playing(-1) : 0;
}

int SdlMixerSoundPlayer::startedCount(std::string_view name) const {
    const auto it = sounds_.find(name);
    return it == sounds_.end() ? 0 : it->second.started;
}

}  // namespace platform
