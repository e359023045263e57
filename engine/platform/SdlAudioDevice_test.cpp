/*
 * Runs the device against SDL's dummy audio driver, with small WAV files written afresh for each
 * fixture test. The fixture sets the driver hint, opens the device and writes two good tones and
 * two unusable files. The tests then cover lengths, load errors, channel choice and music state.
 * The last test stands outside the fixture because it needs Open to fail.
 */
#include "engine/platform/SdlAudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "testsupport/TempDir.h"

namespace engine::platform {
namespace {

// Writes the lowest `bytes` bytes of v, least significant first, as WAV fields need: 44100
// (0xAC44) in 4 bytes becomes 44 AC 00 00.
void Put(std::ofstream& f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(char(v >> (8 * i)));
}

// A 16-bit mono WAV of `frames` samples of a quiet 440 Hz tone.
void WriteWav(const std::filesystem::path& file, int rate, int frames) {
    std::ofstream f(file, std::ios::binary);
    f.write("RIFF", 4);
    // The size counts everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8
    // for the data header, then the samples. For 4410 frames that is 36 + 8820 = 8856.
    Put(f, 36 + uint32_t(frames) * 2, 4);
    f.write("WAVEfmt ", 8);
    Put(f, 16, 4);
    Put(f, 1, 2);
    Put(f, 1, 2);
    Put(f, uint32_t(rate), 4);
    Put(f, uint32_t(rate) * 2, 4);
    Put(f, 2, 2);
    Put(f, 16, 2);
    f.write("data", 4);
    Put(f, uint32_t(frames) * 2, 4);
    for (int i = 0; i < frames; ++i)
        Put(f, uint16_t(int16_t(3000 * std::sin(2 * 3.14159265 * 440 * i / rate))), 2);
}

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver is chosen when the audio subsystem starts, so the hint must be set before
        // Open. Override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string error;
        device = SdlAudioDevice::Open(error);
        ASSERT_NE(device, nullptr) << error;
        WriteWav(dir / "tone.wav", 44100, 4410);
        WriteWav(dir / "tone22.wav", 22050, 11025);
        std::ofstream(dir / "broken.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEjunkjunk";
        // Creating the stream is enough to leave a file of zero bytes, which passes Load's file
        // check and fails only in the mixer.
        std::ofstream(dir / "empty.wav", std::ios::binary);
    }
    void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    std::string Path(const char* name) const { return (dir / name).string(); }

    testsupport::TempDir dir;
    // Declared after dir so that it is destroyed first: a music stream lets go of its file before
    // dir's destructor runs.
    std::unique_ptr<SdlAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, LoadsEffectsWholeAndMusicAsAStreamWithTheirLengths) {
    EXPECT_EQ(device->Driver(), "dummy");
    struct Case {
        const char* file;
        bool streamed;
        double seconds;
    };
    const Case cases[] = {
        {"tone.wav", false, 0.1},
        {"tone22.wav", false, 0.5},  // converted to the device's rate on load
        {"tone.wav", true, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.streamed ? " streamed" : ""));
        std::string error;
        const SoundId sound = device->Load(Path(c.file), c.streamed, error);
        ASSERT_NE(sound, 0u) << error;
        // The expected lengths are frames over rate: 4410 / 44100 = 0.1 and 11025 / 22050 = 0.5.
        EXPECT_NEAR(device->LengthSeconds(sound), c.seconds, 1e-3);
        device->Free(sound);
        EXPECT_EQ(device->LengthSeconds(sound), 0);
    }
}

TEST_F(SdlAudioDeviceTest, AMissingOrBrokenFileLoadsNothingAndSaysWhy) {
    struct Case {
        const char* file;
        bool streamed;
    };
    const Case cases[] = {
        {"missing.wav", false}, {"missing.wav", true}, {"broken.wav", false},
        {"broken.wav", true},   {"empty.wav", false},  {"empty.wav", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.streamed ? " streamed" : ""));
        std::string error;
        EXPECT_EQ(device->Load(Path(c.file), c.streamed, error), 0u);
        EXPECT_FALSE(error.empty());
        if (std::string(c.file) == "missing.wav") {
            EXPECT_EQ(error, "no such file");
        }
    }
    // Through the engine: a warning, no clip.
    Audio::SetDevice(device.get());
    LogCapture log;
    EXPECT_EQ(Audio::LoadClip(Path("missing.wav"), "Missing", false), nullptr);
    // The fixture destroys the device after the test, so Audio must not keep the pointer.
    Audio::SetDevice(nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"Sound file '" + Path("missing.wav") +
                                        "' could not be loaded: no such file"}));
}

TEST_F(SdlAudioDeviceTest, EffectsOverlapOnFreeChannelsAndMusicPausesInPlace) {
    std::string error;
    const SoundId tone = device->Load(Path("tone.wav"), false, error);
    const SoundId song = device->Load(Path("tone.wav"), true, error);
    ASSERT_NE(tone, 0u);
    ASSERT_NE(song, 0u);
    EXPECT_EQ(device->PlayEffect(tone, 1), 0);
    // The first tone lasts 0.1 seconds and still holds channel 0, so this one lands on channel 1.
    EXPECT_EQ(device->PlayEffect(tone, 0.5f), 1);
    EXPECT_EQ(device->PlayEffect(song, 1), -1);  // music is not an effect
    EXPECT_EQ(device->PlayEffect(999, 1), -1);

    EXPECT_FALSE(device->MusicPlaying());
    // Looped, because the 0.1 second track could otherwise run out before the later checks.
    EXPECT_TRUE(device->PlayMusic(song, true, 0.6f));
    EXPECT_FALSE(device->PlayMusic(tone, true, 1));  // an effect is not music
    EXPECT_TRUE(device->MusicPlaying());
    device->PauseAll();
    EXPECT_TRUE(device->MusicPlaying());  // held, not stopped
    device->ResumeAll();
    device->StopMusic();
    EXPECT_FALSE(device->MusicPlaying());
}

TEST(SdlAudioDeviceOpen, WithoutAUsableDeviceOpenFailsWithAReason) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    std::string error;
    EXPECT_EQ(SdlAudioDevice::Open(error), nullptr);
    // The text is SDL's own, passed on by Start when the subsystem does not come up.
    EXPECT_EQ(error, "Audio target 'no-such-driver' not available");
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace engine::platform
