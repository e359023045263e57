#include "app/sound/AppSounds.h"

#include <string>

#include "app/shared/AppContent.h"
#include "app/sound/AudioManager.h"
#include "engine/core/Scene.h"

namespace app {
namespace {

using PlenkoGames::AudioManager::AudioManager;

struct SoundFile {
    const char* name;
    const char* file;
};

// The click sounds of the buttons come first, then the screens' own.
constexpr SoundFile kEffects[] = {
    {"Tok", "tok.wav"},
    {"Pok", "pok.wav"},
    {"Pueet", "pueet.wav"},
    {"Glenk", "glenk.wav"},
    {kSoundFill, "fill.wav"},
    {kSoundStamp, "stamp.wav"},
    {kSoundUndo, "undo.wav"},
    {kSoundSave, "save.wav"},
    {kSoundSticker, "sticker.wav"},
    {kSoundPageOpen, "page_open.wav"},
    {kSoundScreenShot, "screenshot.wav"},
};

std::string SoundPath(const char* file) {
    return (ContentDir() / "sounds" / file).string();
}

}  // namespace

AudioManager& AddAudioManager(engine::Scene& scene) {
    if (AudioManager* live = AudioManager::instance.get()) return *live;
    // Filled before it wakes, also when the scene already runs.
    engine::SceneObject& object = scene.CreateObject("AudioManager");
    object.SetActive(false);
    AudioManager& manager = object.AddComponent<AudioManager>();
    for (const SoundFile& e : kEffects)
        manager.sounds.sfx.clipSfx.push_back(
            {e.name, engine::Audio::LoadClip(SoundPath(e.file), e.name, false)});
    PlenkoGames::AudioManager::Music calm;
    calm.name = kMusicCalm;
    calm.clip = engine::Audio::LoadClip(SoundPath("music_calm.wav"), kMusicCalm, true);
    // Under the effects, so that a click is always heard over it.
    calm.volume = 0.6f;
    calm.loop = true;
    manager.sounds.music.push_back(std::move(calm));
    object.SetActive(true);
    return manager;
}

}  // namespace app
