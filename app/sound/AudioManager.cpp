/*
 * Plays music and effects through engine audio sources and keeps their volumes and mutes in the
 * settings store. OnCreate builds the mixer groups and sources from the lists in sounds, so the
 * tracks must be filled in before it runs. OnStart sends the stored settings through the public
 * setters and then plays the first track, which therefore starts at the right level. Later calls
 * find entries by name, and an unknown name logs a warning and plays nothing.
 */
#include "app/sound/AudioManager.h"

#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Slider.h"

namespace PlenkoGames::AudioManager {
namespace {

void NotFound(const std::string& name) {
    engine::Log::Warning("Sound : '" + name + "' Not Found");
}

}  // namespace

float AudioManager::ClampVolume(float value) {
    // NaN fails both comparisons below and would come out unchanged. Zero becomes 0.0001, because
    // zero itself has no finite decibel value.
    if (std::isnan(value)) return kMaxVolume;
    return value < kMinVolume ? kMinVolume : value > kMaxVolume ? kMaxVolume : value;
}

void AudioManager::OnCreate() {
    // A second manager leaves before it makes sources or subscribes to events, so it has nothing
    // to undo in OnDestroy.
    if (instance && instance.get() != this) {
        engine::Engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    // Under a parent this is left out, and the manager then lives only as long as that parent.
    if (!gameObject().parent()) engine::Engine::DontDestroyOnLoad(gameObject());

    // A mixer or group that was set beforehand is kept. The name given to a group is also the
    // parameter and store key that SetVolume uses.
    if (!mixer) mixer = std::make_shared<engine::AudioMixer>();
    if (!mixerSfx) mixerSfx = mixer->AddGroup("Sfx", nameMixerSfx);
    if (!mixerMusic) mixerMusic = mixer->AddGroup("Music", nameMixerMusic);

    engine::AudioSource& effects = gameObject().AddComponent<engine::AudioSource>();
    effects.SetVolume(sounds.sfx.volume);
    effects.pitch = sounds.sfx.pich;
    effects.SetOutput(mixerSfx);
    sounds.sfx.source = &effects;
    // The source carries the track's own level and the group the user's volume, and the two
    // multiply. A track added to the list later has no source, so playing it does nothing.
    for (Music& track : sounds.music) {
        engine::AudioSource& source = gameObject().AddComponent<engine::AudioSource>();
        source.clip = track.clip;
        source.SetVolume(track.volume);
        source.pitch = track.pich;
        source.loop = track.loop;
        source.SetOutput(mixerMusic);
        track.source = &source;
    }

    // Nothing plays while the app is in the background; it goes on where it was.
    engine::Engine& engine = engine::Engine::Current();
    background_ = engine.onBackground.Add([] { engine::Audio::PauseAll(); });
    foreground_ = engine.onForeground.Add([] { engine::Audio::ResumeAll(); });
}

void AudioManager::OnStart() {
    // Loading clamps and setting stores, so a stored 3 is also replaced by 1 in the store.
    SetVolumeMusic(LoadVolumeMusic());
    SetVolumeSfx(LoadVolumeSfx());
    SetMuteMusic(LoadMuteMusic());
    SetMuteSfx(LoadMuteSfx());
    if (!sounds.music.empty()) PlayMusic(sounds.music.front().name);
}

void AudioManager::OnDestroy() {
    // A copy that destroyed itself must not clear the live instance or remove handles it never
    // received.
    if (instance.get() != this) return;
    instance = nullptr;
    if (engine::Engine::HasCurrent()) {
        engine::Engine& engine = engine::Engine::Current();
        engine.onBackground.Remove(background_);
        engine.onForeground.Remove(foreground_);
    }
}

void AudioManager::PlaySfx(const std::string& name) {
    for (const Clip& entry : sounds.sfx.clipSfx) {
        if (entry.name != name) continue;
        if (engine::AudioSource* source = sounds.sfx.source.get()) source->PlayOneShot(entry.clip);
        return;
    }
    NotFound(name);
}

// The pointer goes into the vector, so it holds only until tracks are added or removed.
Music* AudioManager::FindMusic(const std::string& name) {
    for (Music& track : sounds.music)
        if (track.name == name) return &track;
    NotFound(name);
    return nullptr;
}

void AudioManager::PlayMusic(const std::string& name) {
    if (Music* track = FindMusic(name))
        if (engine::AudioSource* source = track->source.get()) source->Play();
}

void AudioManager::StopMusic(const std::string& name) {
    if (Music* track = FindMusic(name))
        if (engine::AudioSource* source = track->source.get()) source->Stop();
}

void AudioManager::StopAllMusic() {
    for (Music& track : sounds.music)
        if (engine::AudioSource* source = track.source.get()) source->Stop();
}

void AudioManager::SetMuteMusic(bool value) {
    ++settingsChanges;
    for (Music& track : sounds.music) {
        if (engine::AudioSource* source = track.source.get()) source->SetMute(value);
        // Written once per track, so without tracks the flag is not stored, although the change is
        // still counted.
        engine::Prefs::SetBool(MuteMusicKey(), value);
    }
}

void AudioManager::SetMuteSfx(bool value) {
    ++settingsChanges;
    if (engine::AudioSource* source = sounds.sfx.source.get()) source->SetMute(value);
    engine::Prefs::SetBool(MuteSfxKey(), value);
}

void AudioManager::SetVolume(const std::string& parameter, float value) {
    ++settingsChanges;
    const float volume = ClampVolume(value);
    // The mixer gets decibels and the store the clamped linear value: 0.1 is sent as -20 dB and
    // stored as 0.1. The store is written even when the mixer does not know the name.
    if (mixer && !mixer->SetFloat(parameter, engine::LinearToDecibels(volume)))
        engine::Log::Warning("The audio mixer has no volume named '" + parameter + "'");
    engine::Prefs::SetFloat(parameter, volume);
}

void AudioManager::SetVolumeMusic(float value) {
    SetVolume(nameMixerMusic, value);
}

void AudioManager::SetVolumeSfx(float value) {
    SetVolume(nameMixerSfx, value);
}

void AudioManager::GetDataSlider(engine::Slider& slider) {
    slider.minValue = kMinVolume;
    slider.maxValue = kMaxVolume;
}

bool AudioManager::LoadMuteMusic() const {
    return engine::Prefs::GetBool(MuteMusicKey());
}

bool AudioManager::LoadMuteSfx() const {
    return engine::Prefs::GetBool(MuteSfxKey());
}

float AudioManager::LoadVolume(const std::string& key) const {
    return ClampVolume(engine::Prefs::GetFloat(key, kMaxVolume));
}

float AudioManager::LoadVolumeMusic() const {
    return LoadVolume(nameMixerMusic);
}

float AudioManager::LoadVolumeSfx() const {
    return LoadVolume(nameMixerSfx);
}

}  // namespace PlenkoGames::AudioManager
