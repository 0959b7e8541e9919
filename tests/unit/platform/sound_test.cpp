/*
 * Follows sound from the WAV file to the mixed output: durations, a scripted player, the shipped
 * effects, the SDL player and the mixer. Both players keep the same rule: a start counts for a
 * registered name even if nothing can be heard, while playingCount covers only sounds under way.
 * The scripted player takes its time from a variable the test sets, and the mixer is asked for
 * buffers directly, so neither needs a device or a wait. The SDL tests choose the audio driver
 * through a hint, set before the player is built.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

#include "platform/scripted_sound.hpp"
#include "platform/sdl_sound.hpp"
#include "platform/sound_mixer.hpp"
#include "test_support.hpp"

namespace platform {
namespace {

struct WavFormat {
    int rate;
    int channels;
    int bits;
    int frames;
    // The expected duration, 1000 * frames / rate: 2205 frames at 22050 Hz last 100 ms. A frame
    // holds one sample for each channel, so neither channels nor bits enter into it.
    double ms;
};

void PrintTo(const WavFormat& f, std::ostream* out) {
    *out << f.rate << "Hz_" << f.channels << "ch_" << f.bits << "bit";
}

class WavDuration : public ::testing::TestWithParam<WavFormat> {};

TEST_P(WavDuration, ComesFromTheFileFormat) {
    const WavFormat& f = GetParam();
    test::ScratchFolder folder;
    const auto file = folder / "s.wav";
    test::writeWav(file, f.rate, f.channels, f.bits, f.frames);
    std::string error;
    EXPECT_DOUBLE_EQ(wavDurationMs(file, error), f.ms) << error;
}

INSTANTIATE_TEST_SUITE_P(Formats, WavDuration,
                         ::testing::Values(WavFormat{22050, 1, 16, 2205, 100.0},
                                           WavFormat{44100, 2, 16, 4410, 100.0},
                                           WavFormat{8000, 1, 8, 400, 50.0},
                                           WavFormat{48000, 2, 16, 48000, 1000.0}));

class ScriptedSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::writeWav(folder / "click.wav", 22050, 1, 16, 2205);  // 100 ms
        sound.registerSound("Button", folder / "click.wav");
    }
    test::ScratchFolder folder;
    DebugLog log{false};
    double now = 0;
    // Declared last because it is given the log and a clock that reads now. Members are destroyed
    // in reverse order, so both outlive the player.
    ScriptedSoundPlayer sound{log, [this] { return now; }};
};

TEST_F(ScriptedSoundTest, PlaybacksOverlapAndEndWithTheirDuration) {
    sound.play("Button");
    now = 40;
    // This one starts at 40 and lasts 100 ms, so it ends at 140, while the first ends at 100. Each
    // playback keeps its own end, and at that very moment it no longer counts as playing.
    sound.play("Button");
    EXPECT_EQ(sound.playingCount(), 2);
    now = 100;  // the first ends exactly here
    EXPECT_EQ(sound.playingCount(), 1);
    now = 139.9;
    EXPECT_EQ(sound.playingCount(), 1);
    now = 140;
    EXPECT_EQ(sound.playingCount(), 0);
    EXPECT_EQ(sound.startedCount("Button"), 2);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ScriptedSoundTest, StopAllEndsEveryPlayback) {
    sound.play("Button");
    sound.play("Button");
    sound.stopAll();
    EXPECT_EQ(sound.playingCount(), 0);
    sound.play("Button");
    EXPECT_EQ(sound.playingCount(), 1);
    // stopAll ends playbacks but leaves the count of starts alone: two before it and one after.
    EXPECT_EQ(sound.startedCount("Button"), 3);
}

TEST_F(ScriptedSoundTest, UnregisteredNameIsLoggedAndPlaysNothing) {
    sound.play("Missing");
    EXPECT_EQ(sound.playingCount(), 0);
    // A name that was never registered is not counted, unlike a registered one whose file cannot
    // be loaded.
    EXPECT_EQ(sound.startedCount("Missing"), 0);
    EXPECT_EQ(log.countContaining("Missing"), 1);
}

TEST_F(ScriptedSoundTest, UnloadableFileIsLoggedButStartsAreCounted) {
    test::writeText(folder / "broken.wav", "not a wav");
    sound.registerSound("numtext", folder / "broken.wav");
    // Checked before the first play: the file is read when it is registered, and a fault is logged
    // then.
    EXPECT_EQ(log.countContaining("sound: cannot load " + (folder / "broken.wav").string() +
                                  ": not a WAV file"),
              1);
    sound.play("numtext");
    EXPECT_EQ(sound.startedCount("numtext"), 1);
    EXPECT_EQ(sound.playingCount(), 0);
}

// The shipped effects: the format the game expects, short, audible, not clipped, and
// starting and ending near silence so they do not click.
struct Asset {
    const char* file;
    // Bounds on the length in milliseconds, both inclusive.
    double minMs;
    double maxMs;
};

void PrintTo(const Asset& asset, std::ostream* out) {
    *out << asset.file;
}

class SoundAsset : public ::testing::TestWithParam<Asset> {};

TEST_P(SoundAsset, IsAShortCleanMonoEffect) {
    const auto file = std::filesystem::path(ER_ASSETS_DIR) / "sounds" / GetParam().file;
    SDL_AudioSpec audio;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // An assertion, not an expectation, since the copy below must not read from a null buffer.
    ASSERT_NE(SDL_LoadWAV(file.string().c_str(), &audio, &buffer, &length), nullptr)
        << SDL_GetError();
    // Length is in bytes and a 16-bit sample takes two. The samples are copied out so that SDL's
    // buffer can be freed before the checks begin.
    std::vector<std::int16_t> samples(length / 2);
    std::memcpy(samples.data(), buffer, samples.size() * 2);
    SDL_FreeWAV(buffer);

    EXPECT_EQ(audio.freq, 22050);
    EXPECT_EQ(audio.format, AUDIO_S16LSB);
    EXPECT_EQ(audio.channels, 1);
    // Samples equal frames only because the effect is mono: 1764 samples at 22050 Hz make 80 ms.
    const double ms = 1000.0 * static_cast<double>(samples.size()) / audio.freq;
    EXPECT_GE(ms, GetParam().minMs);
    EXPECT_LE(ms, GetParam().maxMs);

    int peak = 0;
    // Widened to int, where -32768 has a positive counterpart; in 16 bits it has none.
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000);
    EXPECT_LT(peak, 32000);
    EXPECT_LT(std::abs(static_cast<int>(samples.front())), 500);
    EXPECT_LT(std::abs(static_cast<int>(samples.back())), 500);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SoundAsset,
                         ::testing::Values(Asset{"button.wav", 60, 100},
                                           Asset{"numtext.wav", 40, 80},
                                           Asset{"refused.wav", 150, 250}));

TEST(SdlSound, PlaysOnAnAudioDeviceAndStopsAll) {
    // SDL's dummy driver takes audio without any hardware, so the test also runs on a machine with
    // no sound device.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    DebugLog log(false);
    SdlSoundPlayer sound(log);
    ASSERT_TRUE(sound.audible()) << (log.lines().empty() ? "" : log.lines().back());
    sound.registerSound("Button", std::filesystem::path(ER_ASSETS_DIR) / "sounds/button.wav");
    sound.play("Button");
    sound.play("Button");
    EXPECT_EQ(sound.startedCount("Button"), 2);
    sound.stopAll();
    EXPECT_EQ(sound.playingCount(), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST(SdlSound, AFileThatIsNoWavIsLoggedByNameAndPlaysNothing) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    test::ScratchFolder folder;
    test::writeText(folder / "broken.wav", "RIFF....WAVEdata");
    DebugLog log(false);
    SdlSoundPlayer sound(log);
    ASSERT_TRUE(sound.audible());
    sound.registerSound("Button", folder / "broken.wav");
    EXPECT_EQ(log.countContaining("sound: cannot load " + (folder / "broken.wav").string() +
                                  ": no format chunk"),
              1);
    sound.play("Button");
    EXPECT_EQ(sound.startedCount("Button"), 1);
    EXPECT_EQ(sound.playingCount(), 0);
}

TEST(SdlSound, WithoutADeviceLogsOnceAndStillCountsStarts) {
    // The override priority makes this value win over an SDL_AUDIODRIVER environment variable,
    // which a plain SDL_SetHint would not.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    DebugLog log(false);
    SdlSoundPlayer sound(log);
    EXPECT_FALSE(sound.audible());
    sound.registerSound("Button", std::filesystem::path(ER_ASSETS_DIR) / "sounds/button.wav");
    for (int i = 0; i < 3; ++i) sound.play("Button");
    EXPECT_EQ(sound.startedCount("Button"), 3);
    EXPECT_EQ(sound.playingCount(), 0);
    // Three plays leave one line: the lack of a device is logged once, not at each play.
    EXPECT_EQ(log.lines().size(), 1u);
    // Hints last for the whole process, and one set with override priority withstands a later
    // plain SDL_SetHint. Without the reset, tests that run afterwards could not select the dummy
    // driver.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// The mixer: voices summed sample by sample and clipped to 16 bits, each voice free again
// once its sound has ended.
std::shared_ptr<const SoundSamples> samples(std::vector<std::int16_t> values) {
    return std::make_shared<const SoundSamples>(std::move(values));
}

std::vector<std::int16_t> mixed(SoundMixer& mixer, std::size_t count) {
    // Filled with 99 so that a sample the mixer leaves unwritten shows up; silence has to be
    // written as zeros.
    std::vector<std::int16_t> out(count, 99);
    mixer.mix(out);
    return out;
}

TEST(SoundMixer, SumsTheVoicesAndClipsToSixteenBits) {
    SoundMixer mixer(4);
    ASSERT_TRUE(mixer.start(samples({1000, 30000, -30000, 5})));
    ASSERT_TRUE(mixer.start(samples({2000, 10000, -10000})));
    // 1000 + 2000 gives 3000; 40000 and -40000 are clipped to the ends of the 16-bit range; the
    // second sound is over by the fourth sample, which leaves 5.
    EXPECT_EQ(mixed(mixer, 4), (std::vector<std::int16_t>{3000, 32767, -32768, 5}));
    // The buffer was exactly as long as the longer sound, so a voice is freed by the mix that
    // plays its last sample, not by the one after.
    EXPECT_EQ(mixer.playing(), 0);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));  // silence after the end
}

TEST(SoundMixer, AVoiceGoesOnAcrossBuffersAndEndsWithItsSound) {
    SoundMixer mixer(2);
    ASSERT_TRUE(mixer.start(samples({1, 2, 3, 4, 5})));
    EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{1, 2}));
    ASSERT_TRUE(mixer.start(samples({10, 20})));  // a second playback overlaps the first
    EXPECT_EQ(mixer.playing(), 2);
    // The first sound goes on with its third sample while the second begins with its first: 3 + 10
    // and 4 + 20.
    EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{13, 24}));
    EXPECT_EQ(mixer.playing(), 1);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{5, 0}));
    EXPECT_EQ(mixer.playing(), 0);
}

TEST(SoundMixer, RefusesAPlaybackWhenEveryVoiceIsBusyAndStopsAll) {
    SoundMixer mixer(2);
    const auto sound = samples({7, 7, 7});
    EXPECT_TRUE(mixer.start(sound));
    EXPECT_TRUE(mixer.start(sound));
    // Both voices are taken, so the start is refused and no running sound is cut off to make room.
    EXPECT_FALSE(mixer.start(sound));
    mixer.stopAll();
    EXPECT_EQ(mixer.playing(), 0);
    EXPECT_EQ(mixed(mixer, 1), (std::vector<std::int16_t>{0}));
    EXPECT_TRUE(mixer.start(sound));
}

}  // namespace
}  // namespace platform
