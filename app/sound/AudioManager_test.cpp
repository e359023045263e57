/*
 * Exercises the audio manager together with the controls that show or change its settings, on a
 * fake audio device and an in-memory settings store. The fixture installs both as the current
 * ones, MakeManager builds a filled manager and runs a frame so that it starts, and the tests then
 * compare the device's state, the recorded playback lines, the mixer's decibels and the stored
 * values. A derived fixture adds the settings controls. The scene-change test stands apart,
 * because it needs an engine with scenes of its own.
 */
#include "app/sound/AudioManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/shared/ButtonAnimation.h"
#include "app/sound/AudioSettings.h"
#include "app/sound/MuteSound.h"
#include "app/sound/SpeakerIcon.h"
#include "engine/audio/FakeAudioDevice_test.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene_test.h"

namespace {

using engine::Audio;
using engine::Prefs;
using PlenkoGames::AudioManager::AudioManager;
using PlenkoGames::AudioManager::AudioSettings;
using PlenkoGames::AudioManager::MuteSound;
using Lines = std::vector<std::string>;

// Spelled out here instead of read from the manager, so a changed key, which would lose the users'
// stored settings, fails the tests. Both mute keys begin with the music parameter's name, the
// effects' one too.
constexpr const char* kMusicKey = "Music Volume";
constexpr const char* kSfxKey = "Sfx Volume";
constexpr const char* kMuteMusicKey = "Music Volumemusic";
constexpr const char* kMuteSfxKey = "Music Volumesfx";

// The store and the device are reached through global pointers, so each test gets fresh ones and
// leaves none behind.
class AudioManagerTest : public engine::testing::UiTestScene {
protected:
    AudioManagerTest() : store(engine::SettingsStore::OpenInMemory()) {
        Prefs::SetCurrent(store.get());
        Audio::SetDevice(&device);
        Audio::ClearRecords();
    }
    // The members are destroyed after this body, so the global pointers are cleared while the
    // store and the device still exist.
    ~AudioManagerTest() override {
        Audio::ClearRecords();
        Audio::SetDevice(nullptr);
        Prefs::SetCurrent(nullptr);
    }

    // The manager as a scene sets it up, with or without its music, started.
    AudioManager& MakeManager(bool withMusic = true, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = engine::Engine::CreateObject("AudioManager", parent);
        // Kept inactive while it is filled: the manager makes one source per track when it is
        // created, and a track added after that would have none.
        object.SetActive(false);
        AudioManager& manager = object.AddComponent<AudioManager>();
        for (const char* name : {"Tok", "Pok", "Pueet", "Glenk"})
            manager.sounds.sfx.clipSfx.push_back(
                {name, Audio::LoadClip(std::string(name) + ".wav", name, false)});
        if (withMusic) {
            PlenkoGames::AudioManager::Music calm;
            calm.name = "Calm";
            calm.clip = Audio::LoadClip("calm.wav", "Calm", true);
            // Half volume, about -6 dB, which is part of the music levels the tests expect.
            calm.volume = 0.5f;
            calm.loop = true;
            manager.sounds.music.push_back(calm);
        }
        object.SetActive(true);
        // The stored settings are applied and the first track starts in this frame.
        Frame();
        return manager;
    }
    // The frame completes the destruction. Without it the old instance could still be live, and
    // the next manager would take itself for a copy and destroy itself.
    void DestroyManager() {
        if (AudioManager* m = AudioManager::instance.get()) engine::Engine::Destroy(&m->owner());
        Frame();
    }
    static Lines Played() {
        Lines lines;
        for (const engine::AudioRecord& r : Audio::Records()) lines.push_back(ToString(r));
        return lines;
    }
    static float Db(const AudioManager& m, const std::string& parameter) {
        // A value no volume setting gives, so a failed read cannot pass for a real level.
        float db = 1234;
        EXPECT_TRUE(m.mixer->GetFloat(parameter, db));
        return db;
    }

    std::unique_ptr<engine::SettingsStore> store;
    engine::FakeAudioDevice device;
};

TEST_F(AudioManagerTest, VolumesGoToTheMixerInDecibelsAndIntoTheStore) {
    AudioManager& m = MakeManager();
    struct Case {
        float volume, db;
    };
    // The level is 20 times the base-10 logarithm of the volume: 0.01 has the logarithm -2 and
    // gives -40 dB.
    const Case cases[] = {{0.01f, -40}, {1, 0}, {0.0001f, -80}, {0.1f, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        m.SetVolumeMusic(c.volume);
        EXPECT_NEAR(Db(m, kMusicKey), c.db, 1e-4);
        // The store must return exactly the value that was set, while the decibels above went
        // through a logarithm and are compared with a tolerance.
        EXPECT_EQ(Prefs::GetFloat(kMusicKey), c.volume);
        m.SetVolumeSfx(c.volume);
        EXPECT_NEAR(Db(m, kSfxKey), c.db, 1e-4);
        EXPECT_EQ(Prefs::GetFloat(kSfxKey), c.volume);
    }
    // The effects' volume leaves the music alone.
    m.SetVolumeMusic(1);
    m.SetVolumeSfx(0.01f);
    EXPECT_EQ(Db(m, kMusicKey), 0);
    // The device's gain is the track's 0.5 times the group's 1, untouched by the effects at -40
    // dB.
    EXPECT_FLOAT_EQ(device.musicGain, 0.5f);
}

// Start reads each volume clamped and sets it again, so both the mixer and the store end up with
// the usable value: a stored -0.5 becomes 0.0001, which is -80 dB.
TEST_F(AudioManagerTest, StoredVolumesOutsideTheRangeAreClampedAndStoredAtStart) {
    struct Case {
        const char* name;
        float stored, used;
    };
    const Case cases[] = {
        {"NaN", std::numeric_limits<float>::quiet_NaN(), 1},
        {"negative", -0.5f, 0.0001f},
        {"zero", 0, 0.0001f},
        {"above 1", 3, 1},
        {"infinite", std::numeric_limits<float>::infinity(), 1},
        {"in range", 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored before the manager is made, because it reads the volumes only when it starts.
        Prefs::SetFloat(kMusicKey, c.stored);
        Prefs::SetFloat(kSfxKey, c.stored);
        AudioManager& m = MakeManager();
        EXPECT_EQ(Prefs::GetFloat(kMusicKey), c.used);
        EXPECT_EQ(Prefs::GetFloat(kSfxKey), c.used);
        EXPECT_NEAR(Db(m, kMusicKey), 20 * std::log10(c.used), 1e-4);
        EXPECT_NEAR(Db(m, kSfxKey), 20 * std::log10(c.used), 1e-4);
        // A manager left alive would make the one of the next case destroy itself, and the new
        // stored values would never be read.
        DestroyManager();
    }
}

TEST_F(AudioManagerTest, StoredVolumesAndMutesAreInForceBeforeTheFirstTrackStarts) {
    Prefs::SetFloat(kMusicKey, 0.01f);
    Prefs::SetFloat(kSfxKey, 0.5f);
    Prefs::SetString(kMuteMusicKey, "TRUE");  // flags read in any case
    Prefs::SetString(kMuteSfxKey, "False");
    AudioManager& m = MakeManager();
    // 0.5 of the track at -40 dB: -46.0 dB, and unheard.
    EXPECT_EQ(Played(), (Lines{"music \"Calm\" loop -46.0 dB muted"}));
    EXPECT_EQ(device.musicStarts, 1);
    EXPECT_EQ(device.musicGain, 0);
    EXPECT_TRUE(m.LoadMuteMusic());
    EXPECT_FALSE(m.LoadMuteSfx());
    // The start set the flag again, which replaced "TRUE" with the store's own spelling.
    EXPECT_EQ(Prefs::GetString(kMuteMusicKey), "True");
    m.SetMuteMusic(false);
    // The track's 0.5 times the stored 0.01.
    EXPECT_NEAR(device.musicGain, 0.005f, 1e-7);
    EXPECT_EQ(device.musicStarts, 1);  // unmuted where it was
    m.PlaySfx("Tok");
    // The effects' volume of 0.5 is about -6.0 dB, and their flag was read as not muted.
    EXPECT_EQ(Played().back(), "sfx \"Tok\" channel 0 -6.0 dB");
}

TEST_F(AudioManagerTest, QuickEffectsOverlapAndTheFirstEntryOfANameWins) {
    AudioManager& m = MakeManager();
    // Added after the manager started, which works for effects because PlaySfx searches the list
    // at each call and they share one source. The entry made by MakeManager comes earlier and must
    // win.
    m.sounds.sfx.clipSfx.push_back({"Tok", Audio::LoadClip("other.wav", "Tok", false)});
    // Drops the record of the music's start, so only the effects are compared.
    Audio::ClearRecords();
    m.PlaySfx("Tok");
    m.PlaySfx("Tok");
    m.PlaySfx("Glenk");
    // Three different channels show that no effect cut off the one before it.
    EXPECT_EQ(Played(), (Lines{"sfx \"Tok\" channel 0 0.0 dB", "sfx \"Tok\" channel 1 0.0 dB",
                               "sfx \"Glenk\" channel 2 0.0 dB"}));
    ASSERT_EQ(device.effects.size(), 3u);
    EXPECT_EQ(device.PathOf(device.effects[0].sound), "Tok.wav");
    EXPECT_EQ(device.PathOf(device.effects[1].sound), "Tok.wav");
}

TEST_F(AudioManagerTest, UnknownNamesWarnAndPlayNothing) {
    AudioManager& m = MakeManager();
    Audio::ClearRecords();
    engine::LogCapture log;
    m.PlaySfx("tok");  // names match exactly
    m.PlayMusic("Loud");
    m.StopMusic("calm");
    EXPECT_EQ(
        log.Messages(engine::LogLevel::Warning),
        (Lines{"Sound : 'tok' Not Found", "Sound : 'Loud' Not Found", "Sound : 'calm' Not Found"}));
    EXPECT_TRUE(Played().empty());
    // The track is called "Calm", so the request to stop "calm" must not have touched it.
    EXPECT_TRUE(device.musicPlaying);
}

TEST_F(AudioManagerTest, ASoundWhoseFileDidNotLoadIsSilent) {
    // Set before the manager is made, since its clips are loaded there.
    device.unreadable.insert("Pueet.wav");
    engine::LogCapture log;
    AudioManager& m = MakeManager();
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              (Lines{"Sound file 'Pueet.wav' could not be loaded: cannot read Pueet.wav"}));
    Audio::ClearRecords();
    // The name is found but its clip is null, so nothing is recorded and no second warning
    // appears. The next effect still gets channel 0.
    m.PlaySfx("Pueet");
    m.PlaySfx("Pok");
    EXPECT_EQ(Played(), (Lines{"sfx \"Pok\" channel 0 0.0 dB"}));
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(AudioManagerTest, MuteFlagsAreStoredUnderTheMusicParameterName) {
    AudioManager& m = MakeManager();
    m.SetMuteSfx(true);
    EXPECT_EQ(Prefs::GetString(kMuteSfxKey), "True");
    EXPECT_TRUE(m.sounds.sfx.source->mute());
    // The flag's key begins with the music's name, yet only the effects' source may be muted.
    EXPECT_FALSE(m.sounds.music[0].source->mute());
    m.SetMuteMusic(true);
    EXPECT_EQ(Prefs::GetString(kMuteMusicKey), "True");
    EXPECT_TRUE(m.sounds.music[0].source->mute());
    m.SetMuteSfx(false);
    EXPECT_EQ(Prefs::GetString(kMuteSfxKey), "False");
    Audio::ClearRecords();
    m.PlaySfx("Pok");
    // An effect plays at full level again once the mute is lifted, although the music is still
    // muted.
    EXPECT_EQ(Played(), (Lines{"sfx \"Pok\" channel 0 0.0 dB"}));
}

TEST_F(AudioManagerTest, WithoutTracksTheMusicMuteWritesNothing) {
    AudioManager& m = MakeManager(false);
    // Removes what the manager stored while starting, so a key found afterwards can only come from
    // the call below.
    store->DeleteAll();
    m.SetMuteMusic(true);
    EXPECT_FALSE(Prefs::HasKey(kMuteMusicKey));
    m.StopAllMusic();
    EXPECT_FALSE(device.musicPlaying);
}

TEST_F(AudioManagerTest, TheBackgroundHoldsEverythingAndTheForegroundResumesIt) {
    MakeManager();
    Audio::ClearRecords();
    engine::InputEvent away;
    away.type = engine::InputEventType::Background;
    // The event arrives as input of a frame, and the manager answers it through the handlers it
    // added at creation.
    Frame({away});
    EXPECT_TRUE(device.paused);
    engine::InputEvent back;
    back.type = engine::InputEventType::Foreground;
    Frame({back});
    EXPECT_FALSE(device.paused);
    EXPECT_EQ(Played(), (Lines{"pause", "resume"}));
    // Still the one start from before the pause: the track went on and did not begin again.
    EXPECT_EQ(device.musicStarts, 1);
}

TEST_F(AudioManagerTest, ButtonsPlayTheirClickSoundThroughTheManager) {
    MakeManager();
    Audio::ClearRecords();
    engine::SceneObject& object = Panel("Button", 100, 100, 200, 200);
    ButtonAnimation& button = object.AddComponent<ButtonAnimation>();
    Frame();
    // The point lies inside the button, which plays "Pok" unless told otherwise.
    Tap(150, 150);
    button.sound = ButtonAnimation::Sound::None;
    Tap(150, 150);
    button.sound = ButtonAnimation::Sound::Glenk;
    Tap(150, 150);
    // Three taps but two records, because the tap with the sound set to None plays nothing.
    EXPECT_EQ(Played(), (Lines{"sfx \"Pok\" channel 0 0.0 dB", "sfx \"Glenk\" channel 1 0.0 dB"}));
}

// The settings screen's four controls, wired to the manager.
class AudioSettingsTest : public AudioManagerTest {
protected:
    // The panel stays inactive until its controls are assigned, so the components first become
    // active with their pointers set. A manager should be made before this is called.
    void MakeSettings() {
        engine::SceneObject& panel = Rectangle("Settings", nullptr, 0, 0, 600, 400);
        panel.SetActive(false);
        settings = &panel.AddComponent<AudioSettings>();
        settings->musicSlider =
            &Rectangle("Music", &panel, 0, 0, 300, 40).AddComponent<engine::Slider>();
        settings->sfxSlider =
            &Rectangle("Sfx", &panel, 0, 50, 300, 40).AddComponent<engine::Slider>();
        settings->musicToggle =
            &Rectangle("MusicOn", &panel, 0, 100, 40, 40).AddComponent<engine::Toggle>();
        settings->sfxToggle =
            &Rectangle("SfxOn", &panel, 0, 150, 40, 40).AddComponent<engine::Toggle>();
        mute = &Rectangle("Mute", &panel, 0, 200, 40, 40).AddComponent<MuteSound>();
        mute->toggle = &Rectangle("MuteAll", &panel, 0, 250, 40, 40).AddComponent<engine::Toggle>();
        panel.SetActive(true);
        Frame();
    }
    AudioSettings* settings = nullptr;
    MuteSound* mute = nullptr;
};

TEST_F(AudioSettingsTest, OpeningShowsTheStoredValuesAndWritesNothing) {
    Prefs::SetFloat(kMusicKey, 0.01f);
    Prefs::SetFloat(kSfxKey, 0.5f);
    Prefs::SetBool(kMuteMusicKey, true);
    MakeManager();
    // Starting the manager also stored the effects' mute flag. Clearing the store and putting back
    // just these three values leaves that key absent, so a write made by opening the screen would
    // show.
    store->DeleteAll();
    Prefs::SetFloat(kMusicKey, 0.01f);
    Prefs::SetFloat(kSfxKey, 0.5f);
    Prefs::SetBool(kMuteMusicKey, true);
    MakeSettings();
    EXPECT_EQ(settings->musicSlider->minValue, 0.0001f);
    EXPECT_EQ(settings->musicSlider->maxValue, 1.0f);
    EXPECT_EQ(settings->sfxSlider->minValue, 0.0001f);
    EXPECT_EQ(settings->musicSlider->value(), 0.01f);
    EXPECT_EQ(settings->sfxSlider->value(), 0.5f);
    // These toggles are on when the sound is heard, so a muted music shows as off. The mute toggle
    // below works the other way round and is on when both are muted.
    EXPECT_FALSE(settings->musicToggle->isOn());
    EXPECT_TRUE(settings->sfxToggle->isOn());
    EXPECT_FALSE(mute->toggle->isOn());
    EXPECT_FALSE(Prefs::HasKey(kMuteSfxKey));
}

TEST_F(AudioSettingsTest, TheEffectsToggleMutesOnlyTheEffects) {
    AudioManager& m = MakeManager();
    MakeSettings();
    settings->sfxToggle->SetIsOn(false);
    EXPECT_EQ(Prefs::GetString(kMuteSfxKey), "True");
    EXPECT_TRUE(m.sounds.sfx.source->mute());
    EXPECT_FALSE(m.sounds.music[0].source->mute());
    // The track's own 0.5, so the music plays on as before.
    EXPECT_FLOAT_EQ(device.musicGain, 0.5f);
    settings->sfxToggle->SetIsOn(true);
    EXPECT_EQ(Prefs::GetString(kMuteSfxKey), "False");
    settings->musicToggle->SetIsOn(false);
    EXPECT_EQ(Prefs::GetString(kMuteMusicKey), "True");
    EXPECT_EQ(device.musicGain, 0);
}

TEST_F(AudioSettingsTest, TheSlidersSetTheVolumes) {
    AudioManager& m = MakeManager();
    MakeSettings();
    settings->musicSlider->SetValue(0.01f);
    EXPECT_EQ(Prefs::GetFloat(kMusicKey), 0.01f);
    EXPECT_NEAR(Db(m, kMusicKey), -40, 1e-4);
    // The slider's 0.01 times the track's own 0.5.
    EXPECT_NEAR(device.musicGain, 0.005f, 1e-7);
    settings->sfxSlider->SetValue(0);  // the slider stops at its minimum
    EXPECT_EQ(Prefs::GetFloat(kSfxKey), 0.0001f);
    EXPECT_NEAR(Db(m, kSfxKey), -80, 1e-4);
}

TEST_F(AudioSettingsTest, MuteSoundShowsOnOnlyWhenBothAreMuted) {
    AudioManager& m = MakeManager();
    MakeSettings();
    struct Case {
        bool music, sfx, shown;
    };
    const Case cases[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + std::to_string(c.sfx));
        // Turned round, because these toggles are on while the sound is not muted.
        settings->musicToggle->SetIsOn(!c.music);
        settings->sfxToggle->SetIsOn(!c.sfx);
        // Shown again each time it is shown.
        mute->owner().SetActive(false);
        mute->owner().SetActive(true);
        EXPECT_EQ(mute->toggle->isOn(), c.shown);
    }
    // Its own change mutes (or unmutes) both.
    mute->toggle->SetIsOn(false);
    EXPECT_FALSE(m.LoadMuteMusic());
    EXPECT_FALSE(m.LoadMuteSfx());
    mute->toggle->SetIsOn(true);
    EXPECT_TRUE(m.LoadMuteMusic());
    EXPECT_TRUE(m.LoadMuteSfx());
    EXPECT_TRUE(m.sounds.sfx.source->mute());
    EXPECT_EQ(device.musicGain, 0);
}

// Persistent service across scene loads.
TEST(AudioManagerScenes, TheFirstManagerStaysAndItsMusicKeepsItsPlace) {
    auto store = engine::SettingsStore::OpenInMemory();
    Prefs::SetCurrent(store.get());
    engine::FakeAudioDevice device;
    Audio::SetDevice(&device);
    {
        engine::Engine engine;
        AudioManager* first = nullptr;
        for (int index : {0, 1})
            engine.scenes().RegisterScene(index, "Scene", [](engine::Scene& scene) {
                engine::SceneObject& object = scene.CreateObject("AudioManager");
                // The manager has to have its track before it is created, as in MakeManager.
                object.SetActive(false);
                AudioManager& m = object.AddComponent<AudioManager>();
                PlenkoGames::AudioManager::Music calm;
                calm.name = "Calm";
                calm.clip = Audio::LoadClip("calm.wav", "Calm", true);
                m.sounds.music.push_back(calm);
                object.SetActive(true);
            });
        engine.scenes().LoadScene(0);
        engine::testing::RunFrame(engine);
        first = AudioManager::instance.get();
        ASSERT_NE(first, nullptr);
        // Goes on to the other scene, back to the first and on again, so returning to a scene
        // already visited is covered too.
        for (int scene : {1, 0, 1}) {
            SCOPED_TRACE(scene);
            engine.BeginFrame(0.02, {});
            // Requested in the middle of a frame; the full frame after it lets the new scene
            // settle and the copy disappear.
            engine.scenes().LoadScene(scene);
            engine.EndFrame();
            engine::testing::RunFrame(engine);
            EXPECT_EQ(AudioManager::instance.get(), first);
            // Counts the live components as well, because a copy could remain without being the
            // instance.
            EXPECT_EQ(engine::Engine::FindObjectsOfType<AudioManager>().size(), 1u);
        }
        // One start over four scene loads.
        EXPECT_EQ(device.musicStarts, 1);
        EXPECT_TRUE(device.musicPlaying);
    }
    // The manager outlived the scenes but not the engine, and it cleared the instance as it was
    // destroyed.
    EXPECT_EQ(AudioManager::instance.get(), nullptr);
    Audio::SetDevice(nullptr);
    Audio::ClearRecords();
    Prefs::SetCurrent(nullptr);
}

// The speaker on a sound button: its waves while anything can be heard,
// none once music and effects are both muted or turned all the way down.
TEST_F(AudioManagerTest, TheSpeakerShowsWhenEverythingIsSilent) {
    AudioManager& manager = MakeManager();
    engine::Button& button = Panel("Sound", 0, 0, 96, 96).AddComponent<engine::Button>();
    engine::Text& icon =
        Rectangle("Icon", &button.gameObject(), 0, 0, 96, 96).AddComponent<engine::Text>();
    // The icon has to exist as a child of the button before this call, and the manager is already
    // running.
    ShowSoundState(button);
    const std::string waves = engine::IconText(engine::icon::VolumeUp);
    const std::string silent = engine::IconText(engine::icon::VolumeOff);
    const struct {
        const char* name;
        bool muteMusic, muteSfx;
        float sfxVolume;
        // A reference to one of the two strings above, which outlive the table.
        const std::string& shown;
    } cases[] = {
        {"all playing", false, false, 1, waves},
        {"music muted", true, false, 1, waves},
        {"both muted", true, true, 1, silent},
        {"effects at the bottom, music muted", true, false, AudioManager::kMinVolume, silent},
        {"unmuted again", false, false, 1, waves},
    };
    // Each case sets both mutes and the effects' volume, so none depends on the one before it. The
    // last shows that the waves come back after silence.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager.SetMuteMusic(c.muteMusic);
        manager.SetMuteSfx(c.muteSfx);
        manager.SetVolumeSfx(c.sfxVolume);
        // The icon is compared after a frame, which gives it the chance to follow the changed
        // settings.
        Frame();
        EXPECT_EQ(icon.text, c.shown);
    }
}

}  // namespace
