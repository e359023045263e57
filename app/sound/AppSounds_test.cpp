/*
 * Tests the rendered sound files first, then the manager that loads them. ReadWav decodes each
 * file straight from its bytes, without the engine, and the level helpers turn its samples into
 * decibels, so that format, length, loudness and edges can be checked against fixed limits. The
 * last test runs an engine on a fake audio device and compares what AddAudioManager registered
 * with the expected names. The sounds must already lie in the content directory.
 */
#include "app/sound/AppSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/shared/AppContent.h"
#include "app/sound/AudioManager.h"
#include "engine/audio/FakeAudioDevice_test.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Scene.h"

namespace {

// The zeros stay when no format could be read, so the channel check in the tests also catches a
// missing file.
struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Lowest byte first: 0x44 0xAC gives 0xAC44, which is 44100. The caller must keep at + bytes
// within b.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint32_t(b[at + size_t(i)]) << (8 * i);
    return v;
}

// The chunks of a RIFF WAVE file: its format and its 16-bit samples.
Wav ReadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
    Wav wav;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return wav;
    // The first 12 bytes are the RIFF header. After it, each chunk has a 4-byte id, a 4-byte size
    // and then its payload, so a chunk header needs 8 bytes to be readable.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        const size_t size = Le(b, at + 4, 4);
        // A chunk that claims more bytes than are left ends the walk, and what was read before it
        // is kept.
        if (at + 8 + size > b.size()) break;
        if (id == "fmt ") {
            // The payload starts at at + 8, so these three reads are its bytes 2, 4 and 14.
            wav.channels = int(Le(b, at + 10, 2));
            wav.rate = int(Le(b, at + 12, 4));
            wav.bits = int(Le(b, at + 22, 2));
        } else if (id == "data") {
            for (size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(int16_t(Le(b, at + 8 + i, 2)));
        }
        // A chunk of odd size is followed by a pad byte that its size does not count: size 5 moves
        // on by 14, not 13.
        at += 8 + size + (size & 1);
    }
    return wav;
}

std::filesystem::path Sounds() {
    return app::ContentDir() / "sounds";
}

// For amplitudes, hence 20 and not 10: 0.5 gives about -6 dB. Zero gives minus infinity, which
// passes an upper limit but fails a lower one.
double Db(double linear) {
    return 20 * std::log10(linear);
}
double PeakDb(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    return Db(peak / 32767.0);
}
// Needs at least one sample, as an empty list would divide zero by zero and give NaN.
double RmsDb(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s) sum += double(v) * v;
    return Db(std::sqrt(sum / double(s.size())) / 32767.0);
}

TEST(AppSounds, EffectsAreShortLoudnessMatchedAndStartAndEndInSilence) {
    const char* effects[] = {"tok",  "pok",  "pueet",   "glenk",     "fill",      "stamp",
                             "undo", "save", "sticker", "page_open", "screenshot"};
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        const Wav wav = ReadWav(Sounds() / (std::string(name) + ".wav"));
        ASSERT_EQ(wav.channels, 1);
        ASSERT_EQ(wav.rate, 44100);
        ASSERT_EQ(wav.bits, 16);
        // More than 10 ms, which also makes front(), back() and the 44-sample walks from both ends
        // below valid.
        ASSERT_GT(wav.samples.size(), 441u);
        EXPECT_LE(wav.samples.size(), 44100u * 400 / 1000);  // at most 400 ms
        EXPECT_LE(PeakDb(wav.samples), -1.0);
        EXPECT_GE(RmsDb(wav.samples), -22.0);
        EXPECT_LE(RmsDb(wav.samples), -16.0);
        // No click: silent at both ends and faded in and out over 4 ms, so the
        // first and last millisecond stay under 0.146 (the fade at 1 ms) of the
        // -1 dBFS peak: 4270.
        EXPECT_EQ(wav.samples.front(), 0);
        EXPECT_EQ(wav.samples.back(), 0);
        // 44 samples are about 1 ms at 44100 Hz.
        for (size_t i = 0; i < 44; ++i) {
            EXPECT_LE(std::abs(int(wav.samples[i])), 4270) << "sample " << i;
            EXPECT_LE(std::abs(int(wav.samples[wav.samples.size() - 1 - i])), 4270)
                << "sample " << i << " from the end";
        }
    }
}

TEST(AppSounds, TheMusicLoopIsCalmAndJoinsWithoutASeam) {
    const Wav wav = ReadWav(Sounds() / "music_calm.wav");
    ASSERT_EQ(wav.channels, 1);
    ASSERT_EQ(wav.rate, 44100);
    ASSERT_GE(wav.samples.size(), 44100u * 10);
    EXPECT_LE(PeakDb(wav.samples), -6.0);  // under the effects
    // The jump from the last sample back to the first is no larger than the
    // largest step between neighbours inside the loop.
    int largestStep = 0;
    for (size_t i = 1; i < wav.samples.size(); ++i)
        largestStep =
            std::max(largestStep, std::abs(int(wav.samples[i]) - int(wav.samples[i - 1])));
    // In a loop the first sample follows the last, so this difference is one more step of the
    // wave.
    EXPECT_LE(std::abs(int(wav.samples.front()) - int(wav.samples.back())), largestStep);
}

TEST(AppSounds, TheManagerGetsEveryEffectAndTheMusicOnce) {
    engine::FakeAudioDevice device;
    engine::Audio::SetDevice(&device);
    {
        // The scope ends the engine, and the manager with it, before the device is taken away
        // below.
        engine::Engine engine;
        engine::testing::RunFrame(engine);
        auto& manager = app::AddAudioManager(engine.scenes().activeScene());
        // The manager joins a scene that has already run a frame; this second frame lets it start
        // and play its first track.
        engine::testing::RunFrame(engine);
        const std::vector<std::string> names = {"Tok",     "Pok",      "Pueet",     "Glenk",
                                                "Fill",    "Stamp",    "Undo",      "Save",
                                                "Sticker", "PageOpen", "ScreenShot"};
        ASSERT_EQ(manager.sounds.sfx.clipSfx.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            const auto& entry = manager.sounds.sfx.clipSfx[i];
            EXPECT_EQ(entry.name, names[i]);
            ASSERT_NE(entry.clip, nullptr);
            // A clip on the fake device does not prove that its file exists, so the path is looked
            // up on disk too.
            EXPECT_TRUE(std::filesystem::is_regular_file(device.PathOf(entry.clip->sound)));
        }
        ASSERT_EQ(manager.sounds.music.size(), 1u);
        EXPECT_EQ(manager.sounds.music[0].name, "Calm");
        EXPECT_TRUE(manager.sounds.music[0].loop);
        EXPECT_EQ(device.musicStarts, 1);
        // A later scene's call finds the live one and loads nothing more.
        const size_t loaded = device.sounds.size();
        EXPECT_EQ(&app::AddAudioManager(engine.scenes().activeScene()), &manager);
        EXPECT_EQ(device.sounds.size(), loaded);
    }
    engine::Audio::SetDevice(nullptr);
    engine::Audio::ClearRecords();
}

}  // namespace
