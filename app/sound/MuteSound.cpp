/*
 * Ties one toggle to two mute flags: ShowState reads both into it, and its handler writes the new
 * value to both, so flags that differed become equal at the first change.
 */
#include "app/sound/MuteSound.h"

#include "engine/core/Engine.h"

namespace PlenkoGames::AudioManager {

void MuteSound::OnCreate() {
    audioManager = engine::Engine::FindObjectOfType<AudioManager>();
}

void MuteSound::OnEnable() {
    ShowState();
}

void MuteSound::OnStart() {
    ShowState();
    engine::Toggle* t = toggle.get();
    // Handlers add up, so listening_ keeps a repeated start from registering a second one.
    if (!t || listening_) return;
    listening_ = true;
    engine::Ref<AudioManager> m = audioManager;
    t->onValueChanged.Add([m](bool muted) {
        if (!m) return;
        m->SetMuteMusic(muted);
        m->SetMuteSfx(muted);
    });
}

void MuteSound::ShowState() {
    AudioManager* manager = audioManager.get();
    engine::Toggle* t = toggle.get();
    // With only music muted this shows off; a notifying setter would send that false to both flags
    // and unmute the music.
    if (manager && t) t->SetIsOnWithoutNotify(manager->LoadMuteMusic() && manager->LoadMuteSfx());
}

void MuteSound::VisitRefs(engine::RefVisitor& v) {
    v(toggle);
    v(audioManager);
}

}  // namespace PlenkoGames::AudioManager
