/*
 * Checks the decibel conversions, the mixer's limits, the printed record lines and, on a fake
 * device, how sources, clips and the play log work together. The source tests share a fixture that
 * installs the fake before loading clips and takes it away before they are destroyed. Many of them
 * compare two views of the same calls: the lines in the log, and the gains, channels and starts
 * the fake saw. The state behind Audio outlives a single test, so the fixture clears the records
 * at both ends.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/FakeAudioDevice_test.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"
#include "testsupport/TempDir.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Decibels, VolumeMapsTo20Log10) {
    struct Case {
        float linear, db;
    };
    // Each pair is checked in both directions; for example, 20 * log10(0.5) is -6.0206.
    const Case cases[] = {{1, 0}, {0.1f, -20}, {0.01f, -40}, {0.0001f, -80}, {0.5f, -6.0206f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linear);
        EXPECT_NEAR(LinearToDecibels(c.linear), c.db, 1e-4);
        EXPECT_NEAR(DecibelsToLinear(c.db), c.linear, 1e-6);
    }
    // Zero, negative and NaN input all fail the test for being above 0, so they share the -inf
    // result.
    EXPECT_EQ(LinearToDecibels(0), -kInf);
    EXPECT_EQ(LinearToDecibels(-1), -kInf);
    EXPECT_EQ(LinearToDecibels(std::nanf("")), -kInf);
}

TEST(AudioMixer, ExposedVolumesStayBetweenMinus80And20Decibels) {
    AudioMixer mixer;
    auto music = mixer.AddGroup("Music", "Music Volume");
    struct Case {
        const char* name;
        float set, kept;
    };
    const Case cases[] = {
        {"in range", -40, -40},      {"zero", 0, 0},
        {"too quiet", -200, -80},    {"-inf", -kInf, -80},
        {"NaN", std::nanf(""), -80}, {"too loud", 35, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(mixer.SetFloat("Music Volume", c.set));
        // 1234 lies outside the mixer's range, so a GetFloat that returned true without writing
        // would be noticed.
        float db = 1234;
        EXPECT_TRUE(mixer.GetFloat("Music Volume", db));
        EXPECT_EQ(db, c.kept);
        EXPECT_EQ(music->volumeDb(), c.kept);
    }
    float db = 1234;
    EXPECT_FALSE(mixer.SetFloat("Sfx Volume", -10));
    EXPECT_FALSE(mixer.GetFloat("Sfx Volume", db));
    // A failed GetFloat leaves the caller's value as it was.
    EXPECT_EQ(db, 1234);
    EXPECT_EQ(mixer.FindGroup("Music"), music);
    EXPECT_EQ(mixer.FindGroup("Sfx"), nullptr);
    // -80 dB is silence.
    mixer.SetFloat("Music Volume", -80);
    EXPECT_EQ(music->gain(), 0);
    mixer.SetFloat("Music Volume", -40);
    // -40 dB is 10 to the power -40 / 20, which is 0.01.
    EXPECT_NEAR(music->gain(), 0.01f, 1e-7);
}

TEST(AudioRecord, PrintsOneLinePerRecord) {
    struct Case {
        AudioRecord record;
        const char* line;
    };
    // The volumes cover the rounding to tenths: -4.44 becomes -44.4, then -44, and prints as -4.4,
    // while -0.01 rounds to a negative zero and must print without a sign.
    const Case cases[] = {
        {{AudioAction::PlayEffect, "Pok", 0, 0, false, false}, "sfx \"Pok\" channel 0 0.0 dB"},
        {{AudioAction::PlayEffect, "Tok", 3, -6.02f, false, false},
         "sfx \"Tok\" channel 3 -6.0 dB"},
        {{AudioAction::PlayEffect, "Tok", -1, -40, true, false},
         "sfx \"Tok\" no channel -40.0 dB muted"},
        {{AudioAction::PlayEffect, "Tok", -1, -kInf, false, false},
         "sfx \"Tok\" no channel -inf dB"},
        {{AudioAction::PlayMusic, "Calm", -1, -4.44f, false, true}, "music \"Calm\" loop -4.4 dB"},
        {{AudioAction::PlayMusic, "Calm", -1, -0.01f, true, false}, "music \"Calm\" 0.0 dB muted"},
        {{AudioAction::StopMusic, "Calm"}, "stop music \"Calm\""},
        {{AudioAction::Pause, {}}, "pause"},
        {{AudioAction::Resume, {}}, "resume"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ToString(c.record), c.line);
    }
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        // Set before the clips load, so that their ids come from the fake and carry its
        // generation.
        Audio::SetDevice(&device);
        Audio::ClearRecords();
        music = mixer.AddGroup("Music", "Music Volume");
        sfx = mixer.AddGroup("Sfx", "Sfx Volume");
        song = Audio::LoadClip("calm.wav", "Calm", true);
        pok = Audio::LoadClip("pok.wav", "Pok", false);
        testing::RunFrame(engine);
    }
    ~AudioSourceTest() override {
        Audio::ClearRecords();
        // This body runs before the members are destroyed. The new generation keeps the clips from
        // calling Free as they go, and Audio no longer points at the fake when it dies.
        Audio::SetDevice(nullptr);
    }
    AudioSource& Source(std::shared_ptr<AudioMixerGroup> group) {
        AudioSource& source = Engine::CreateObject("Source").AddComponent<AudioSource>();
        source.SetOutput(std::move(group));
        return source;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const AudioRecord& r : Audio::Records()) lines.push_back(ToString(r));
        return lines;
    }

    // Declared first and so destroyed last, after the engine and the clips.
    FakeAudioDevice device;
    Engine engine;
    AudioMixer mixer;
    std::shared_ptr<AudioMixerGroup> music, sfx;
    std::shared_ptr<AudioClip> song, pok;
};

TEST_F(AudioSourceTest, QuickEffectsOverlapOnChannelsOfTheirOwn) {
    AudioSource& source = Source(sfx);
    source.SetVolume(0.5f);
    source.PlayOneShot(pok);
    source.PlayOneShot(pok);
    // The first two plays hold channels 0 and 1; freeing both lets the third take channel 0 again.
    // Volume 0.5 is -6.02 dB, printed as -6.0.
    device.FinishEffects();
    source.PlayOneShot(pok);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"sfx \"Pok\" channel 0 -6.0 dB",
                                                 "sfx \"Pok\" channel 1 -6.0 dB",
                                                 "sfx \"Pok\" channel 0 -6.0 dB"}));
    ASSERT_EQ(device.effects.size(), 3u);
    EXPECT_FLOAT_EQ(device.effects[1].gain, 0.5f);
    EXPECT_EQ(device.PathOf(device.effects[1].sound), "pok.wav");
}

TEST_F(AudioSourceTest, EffectsTakeTheGroupVolumeAndAMutedSourceTakesNoChannel) {
    AudioSource& source = Source(sfx);
    mixer.SetFloat("Sfx Volume", -40);
    source.PlayOneShot(pok);
    source.SetMute(true);
    source.PlayOneShot(pok);
    // The muted line still shows -40.0 dB because VolumeDb leaves mute aside; only the gain sent
    // to the device drops to 0.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"sfx \"Pok\" channel 0 -40.0 dB",
                                                 "sfx \"Pok\" no channel -40.0 dB muted"}));
    ASSERT_EQ(device.effects.size(), 1u);
    EXPECT_NEAR(device.effects[0].gain, 0.01f, 1e-7);
}

TEST_F(AudioSourceTest, MusicFollowsItsGroupAndMuteWithoutRestarting) {
    AudioSource& source = Source(music);
    source.clip = song;
    source.loop = true;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(device.musicLoop);
    EXPECT_EQ(device.musicGain, 1);
    // The source hears the change through the group's event: -20 dB is a gain of 0.1.
    mixer.SetFloat("Music Volume", -20);
    EXPECT_NEAR(device.musicGain, 0.1f, 1e-6);
    source.SetMute(true);
    EXPECT_EQ(device.musicGain, 0);
    EXPECT_TRUE(source.isPlaying());  // unheard, but in its place
    source.SetMute(false);
    EXPECT_NEAR(device.musicGain, 0.1f, 1e-6);
    // One start in all shows that the volume and mute changes went through SetMusicGain and not
    // through a new PlayMusic.
    EXPECT_EQ(device.musicStarts, 1);
    // Another group's change leaves it alone.
    mixer.SetFloat("Sfx Volume", -60);
    EXPECT_NEAR(device.musicGain, 0.1f, 1e-6);
}

TEST_F(AudioSourceTest, ASecondMusicSourceTakesTheStream) {
    AudioSource& first = Source(music);
    first.clip = song;
    AudioSource& second = Source(music);
    second.clip = song;
    second.SetVolume(0.25f);
    first.Play();
    second.Play();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    // The stream is no longer the first's to stop or to turn down.
    first.Stop();
    first.SetMute(true);
    EXPECT_TRUE(device.musicPlaying);
    EXPECT_FLOAT_EQ(device.musicGain, 0.25f);
    second.Stop();
    EXPECT_FALSE(device.musicPlaying);
    // Volume 0.25 is -12.04 dB, printed as -12.0. There is one stop line because the first
    // source's Stop returned before recording.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"music \"Calm\" 0.0 dB", "music \"Calm\" -12.0 dB",
                                                 "stop music \"Calm\""}));
}

TEST_F(AudioSourceTest, DestroyingTheMusicSourceStopsTheStream) {
    AudioSource& source = Source(music);
    source.clip = song;
    source.Play();
    // Going away, the source both stops the stream it holds and removes its listener; a frame is
    // run before either is checked.
    Engine::Destroy(&source.owner());
    testing::RunFrame(engine);
    EXPECT_FALSE(device.musicPlaying);
    // The group outlives it and no longer calls it.
    mixer.SetFloat("Music Volume", -10);
    EXPECT_TRUE(music->changed.Empty());
}

TEST_F(AudioSourceTest, PauseAndResumeAreRecordedOnce) {
    // The second call of each pair finds the paused flag already as wanted and returns before it
    // reaches the device or the log.
    Audio::PauseAll();
    Audio::PauseAll();
    EXPECT_TRUE(device.paused);
    EXPECT_TRUE(Audio::paused());
    Audio::ResumeAll();
    Audio::ResumeAll();
    EXPECT_FALSE(device.paused);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(AudioSourceTest, AFileThatCannotLoadGivesNoClipAndAWarning) {
    // The fake refuses this path and gives the reason that ends the warning below.
    device.unreadable.insert("broken.wav");
    LogCapture log;
    EXPECT_EQ(Audio::LoadClip("broken.wav", "Broken", false), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{
                  "Sound file 'broken.wav' could not be loaded: cannot read broken.wav"}));
    // A source without a clip plays nothing.
    AudioSource& source = Source(sfx);
    source.Play();
    source.PlayOneShot(nullptr);
    // Play without a clip and PlayOneShot with a null one both return before recording, so the log
    // stays empty.
    EXPECT_TRUE(Audio::Records().empty());
}

TEST_F(AudioSourceTest, ClipsFreeTheirSoundWithTheLastOwner) {
    // Copied first, because pok is null after the reset. The fixture is the clip's only owner, so
    // the reset destroys it, and the matching generation lets it free the sound.
    const SoundId sound = pok->sound;
    pok.reset();
    EXPECT_TRUE(device.sounds[sound].freed);
    EXPECT_FALSE(device.sounds[song->sound].freed);
}

TEST_F(AudioSourceTest, TheLogKeepsTheLatestRecordsAndWritesEveryOneToItsFile) {
    testsupport::TempDir dir;
    ASSERT_TRUE(Audio::SetRecordFile(dir / "sounds.txt"));
    AudioSource& source = Source(sfx);
    // 258 audible plays and one muted play make 259 records: the log keeps the last 256, while the
    // file gets all of them.
    for (size_t i = 0; i < Audio::kLogSize + 2; ++i) {
        source.PlayOneShot(pok);
        // Without this the fake's eight channels would stay taken, and the ninth play would be
        // recorded as "no channel".
        device.FinishEffects();
    }
    source.SetMute(true);
    source.PlayOneShot(pok);
    // Closes the file before it is read back, and keeps later tests from writing to it.
    ASSERT_TRUE(Audio::SetRecordFile({}));
    EXPECT_EQ(Audio::Records().size(), Audio::kLogSize);
    EXPECT_EQ(ToString(Audio::Records().back()), "sfx \"Pok\" no channel 0.0 dB muted");

    std::ifstream file(dir / "sounds.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), Audio::kLogSize + 3);
    EXPECT_EQ(lines.front(), "sfx \"Pok\" channel 0 0.0 dB");
    // Index 257 is the last of the 258 audible plays, just before the muted line.
    EXPECT_EQ(lines[Audio::kLogSize + 1], "sfx \"Pok\" channel 0 0.0 dB");
    EXPECT_EQ(lines.back(), "sfx \"Pok\" no channel 0.0 dB muted");
}

}  // namespace
}  // namespace engine
