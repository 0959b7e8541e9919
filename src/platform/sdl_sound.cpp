/*
 * Plays sounds by mixing them in SDL's audio callback. registerSound() converts each file once to
 * the device's rate and channels, so play() need only give the samples to the mixer. SDL runs
 * fill() on its own thread; the mixer is the state it shares with the other methods, which take
 * the device lock around it. The sound table stays out of the callback and needs no lock. Without
 * a device, names are registered without samples and starts are still counted.
 */
#include "platform/sdl_sound.hpp"

#include <SDL.h>

#include <cstring>

#include "platform/wav_file.hpp"

namespace platform {
namespace {

constexpr int kVoices = 16;
constexpr int kRate = 44100;
constexpr int kChannels = 2;
// 512 frames last about 11.6 ms at 44100 Hz; fewer would cut the delay but leave each callback
// less time to mix.
constexpr Uint16 kBufferFrames = 512;

// The device's lock held for the while.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        // Device 0 means none was opened; then no callback runs and there is nothing to lock.
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};

// The file's samples in the device's rate and channels; throws WavError saying why not.
SoundSamples converted(const WavSound& wav, int rate, int channels) {
    SoundSamples samples(wav.frames() * static_cast<std::size_t>(wav.channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = wav.sample16(i);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(wav.channels), wav.rate,
                          AUDIO_S16SYS, static_cast<Uint8>(channels), rate) < 0) {
        throw WavError(std::string("cannot be converted: ") + SDL_GetError());
    }
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer must hold the largest size on the way, len_mult times
    // the input.
    std::vector<Uint8> buffer(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), samples.data(), bytes);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) < 0) {
        throw WavError(std::string("cannot be converted: ") + SDL_GetError());
    }
    // len_cvt is the byte count after conversion: 1000 mono samples already at the device's rate
    // are 2000 bytes, become 4000 in stereo and give 2000 samples.
    SoundSamples out(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    std::memcpy(out.data(), buffer.data(), out.size() * sizeof(std::int16_t));
    return out;
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(DebugLog& log) : log_(log), mixer_(kVoices) {
    subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemUp_) {
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = kChannels;
        want.samples = kBufferFrames;
        want.callback = &SdlSoundPlayer::fill;
        want.userdata = this;
        // No changes allowed: SDL converts to whatever the hardware takes.
        SDL_AudioSpec have{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        deviceRate_ = have.freq;
        deviceChannels_ = have.channels;
    }
    if (device_) {
        // A device opens paused; callbacks begin here, once the mixer they use is ready.
        SDL_PauseAudioDevice(device_, 0);
        return;
    }
    log_.write(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (device_) SDL_CloseAudioDevice(device_);  // the callback has stopped when this returns
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::fill(void* self, std::uint8_t* stream, int bytes) {
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    // 512 stereo frames arrive as 2048 bytes and are mixed as 1024 samples.
    static_cast<SdlSoundPlayer*>(self)->mixer_.mix(
        {out, static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

void SdlSoundPlayer::registerSound(std::string name, std::filesystem::path file) {
    Sound& sound = sounds_[std::move(name)];
    // Dropped first, so a file that fails to load leaves the name silent and not on its old sound.
    sound.samples.reset();
    if (!device_) return;
    try {
        sound.samples = std::make_shared<const SoundSamples>(
            converted(readWav(file), deviceRate_, deviceChannels_));
    } catch (const WavError& e) {
        log_.write("sound: cannot load " + file.string() + ": " + e.what());
    }
}

void SdlSoundPlayer::play(std::string_view name) {
    const auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        log_.write("sound: no sound named \"" + std::string(name) + "\"");
        return;
    }
    ++it->second.started;
    if (!it->second.samples) return;
    const DeviceLock lock(device_);
    if (!mixer_.start(it->second.samples)) {
        log_.write("sound: cannot play \"" + it->first + "\": every voice is busy");
    }
}

void SdlSoundPlayer::stopAll() {
    const DeviceLock lock(device_);
    mixer_.stopAll();
}

int SdlSoundPlayer::playingCount() const {
    const DeviceLock lock(device_);
    return mixer_.playing();
}

int SdlSoundPlayer::startedCount(std::string_view name) const {
    const auto it = sounds_.find(name);
    return it == sounds_.end() ? 0 : it->second.started;
}

}  // namespace platform
