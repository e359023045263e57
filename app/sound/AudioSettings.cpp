/*
 * Connects four optional controls to the audio manager. OnCreate looks the manager up; OnStart
 * then copies the stored volumes and mute flags into the controls and, after that, adds handlers
 * that pass later changes back to it. A control that is not set is skipped by itself, without
 * stopping the others.
 */
#include "app/sound/AudioSettings.h"

#include "engine/core/Engine.h"

namespace PlenkoGames::AudioManager {

void AudioSettings::OnCreate() {
    audioManager = engine::Engine::FindObjectOfType<AudioManager>();
}

void AudioSettings::OnStart() {
    AudioManager* manager = audioManager.get();
    engine::Slider* music = musicSlider.get();
    engine::Slider* sfx = sfxSlider.get();
    if (music) AudioManager::GetDataSlider(*music);
    if (sfx) AudioManager::GetDataSlider(*sfx);
    if (!manager) return;
    if (music) music->SetValueWithoutNotify(manager->LoadVolumeMusic());
    if (sfx) sfx->SetValueWithoutNotify(manager->LoadVolumeSfx());
    // The manager keeps mute flags while the boxes mean sound, so the value is inverted here and
    // in the handlers: a stored mute of true shows the box off.
    if (engine::Toggle* t = musicToggle.get()) t->SetIsOnWithoutNotify(!manager->LoadMuteMusic());
    if (engine::Toggle* t = sfxToggle.get()) t->SetIsOnWithoutNotify(!manager->LoadMuteSfx());

    // The handlers hold the manager by reference, so a manager gone later is skipped.
    engine::Ref<AudioManager> m = audioManager;
    if (music)
        music->onValueChanged.Add([m](float v) {
            if (m) m->SetVolumeMusic(v);
        });
    if (sfx)
        sfx->onValueChanged.Add([m](float v) {
            if (m) m->SetVolumeSfx(v);
        });
    if (engine::Toggle* t = musicToggle.get())
        t->onValueChanged.Add([m](bool on) {
            if (m) m->SetMuteMusic(!on);
        });
    if (engine::Toggle* t = sfxToggle.get())
        t->onValueChanged.Add([m](bool on) {
            if (m) m->SetMuteSfx(!on);
        });
}

void AudioSettings::VisitRefs(engine::RefVisitor& v) {
    v(musicSlider);
    v(musicToggle);
    v(sfxSlider);
    v(sfxToggle);
    v(audioManager);
}

}  // namespace PlenkoGames::AudioManager
