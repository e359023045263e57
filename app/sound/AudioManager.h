#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shared/SfxPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Slider;
}

namespace PlenkoGames::AudioManager {

struct Clip {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;  // null when its file could not load
};

// The effects: all played on one source, overlapping.
struct SFX {
    float volume = 1;
    float pich = 1;
    engine::Ref<engine::AudioSource> source;  // made at creation
    std::vector<Clip> clipSfx;
};

struct Music {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1;
    float pich = 1;
    bool loop = false;
    engine::Ref<engine::AudioSource> source;  // this track's own, made at creation
};

struct Sound {
    SFX sfx;
    std::vector<Music> music;  // the first starts when the manager starts
};

// The app's music and sound effects, with the volumes and mutes kept in the
// settings store. The first manager survives every scene change; a copy that
// a later scene brings destroys itself. Names match exactly; the first entry
// of a name wins.
class AudioManager final : public engine::ComponentOf<AudioManager>, public SfxPlayer {
public:
    static constexpr float kMinVolume = 0.0001f;  // -80 dB
    static constexpr float kMaxVolume = 1.0f;     // 0 dB

    static inline engine::Ref<AudioManager> instance;
    // Counts the setters' changes to the stored mutes and volumes, so that
    // what shows them reads the store again only after one.
    static inline int settingsChanges = 0;

    // The mixer and its two groups, whose exposed volumes are named below.
    std::shared_ptr<engine::AudioMixer> mixer;
    std::shared_ptr<engine::AudioMixerGroup> mixerSfx;
    std::string nameMixerSfx = "Sfx Volume";
    std::shared_ptr<engine::AudioMixerGroup> mixerMusic;
    std::string nameMixerMusic = "Music Volume";
    Sound sounds;

    void PlaySfx(const std::string& name) override;
    void PlayMusic(const std::string& name);
    void StopMusic(const std::string& name);
    void StopAllMusic();

    void SetMuteMusic(bool value);
    void SetMuteSfx(bool value);
    void SetVolumeMusic(float value);
    void SetVolumeSfx(float value);
    // Gives a volume slider the range kMinVolume to kMaxVolume.
    static void GetDataSlider(engine::Slider& slider);

    bool LoadMuteMusic() const;
    bool LoadMuteSfx() const;
    // The stored volumes, 1 when none is stored. A stored value outside
    // kMinVolume..kMaxVolume (or NaN) reads clamped (NaN as 1).
    float LoadVolumeMusic() const;
    float LoadVolumeSfx() const;

    // The store keys of the mute flags.
    std::string MuteMusicKey() const { return nameMixerMusic + "music"; }
    std::string MuteSfxKey() const { return nameMixerMusic + "sfx"; }

    static float ClampVolume(float value);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetVolume(const std::string& parameter, float value);
    float LoadVolume(const std::string& key) const;
    Music* FindMusic(const std::string& name);

    engine::Event<>::Handle background_ = 0;
    engine::Event<>::Handle foreground_ = 0;
};

}  // namespace PlenkoGames::AudioManager
