/*
 * Keeps a button's speaker glyph in step with the stored sound settings by polling. ShowSoundState
 * attaches the component to a button that has a text; OnUpdate then compares the manager and its
 * change counter with the last ones seen and calls AllSilent only when either differs. With no
 * manager the sound counts as audible.
 */
#include "app/sound/SpeakerIcon.h"

#include "app/sound/AudioManager.h"
#include "engine/ui/Icons.h"

using PlenkoGames::AudioManager::AudioManager;

bool SpeakerIcon::AllSilent() {
    const AudioManager* manager = AudioManager::instance.get();
    if (!manager) return false;
    const auto silent = [](bool muted, float volume) {
        return muted || volume <= AudioManager::kMinVolume;
    };
    return silent(manager->LoadMuteMusic(), manager->LoadVolumeMusic()) &&
           silent(manager->LoadMuteSfx(), manager->LoadVolumeSfx());
}

void SpeakerIcon::OnUpdate() {
    if (!icon) return;
    // The store is read again only when the manager or its settings changed.
    const AudioManager* manager = AudioManager::instance.get();
    if (manager == seenManager_ && AudioManager::settingsChanges == seenChanges_) return;
    seenManager_ = manager;
    seenChanges_ = AudioManager::settingsChanges;
    const int silent = AllSilent() ? 1 : 0;
    // A change that leaves the result as it was, such as muting music while effects still play,
    // does not touch the text; the initial -1 matches neither state, so the first result is
    // written.
    if (silent == shown_) return;
    shown_ = silent;
    icon->text = engine::IconText(silent ? engine::icon::VolumeOff : engine::icon::VolumeUp);
}

void ShowSoundState(engine::Button& button) {
    engine::Text* icon = button.gameObject().GetComponentInChildren<engine::Text>(true);
    if (!icon) return;
    button.gameObject().AddComponent<SpeakerIcon>().icon = icon;
}
