#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips through a mixer group. A streamed clip (music) takes the one
// music stream: Play starts it from the beginning, and a source that starts
// it takes it from whichever had it. Effects are played once per call on a
// channel of their own, so quick calls overlap. A muted source keeps playing
// unheard (music keeps its place), and its effects take no channel.
// Pitch is kept for callers that read it; sounds play at their own pitch.
class AudioSource final : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    std::shared_ptr<AudioClip> clip;
    float pitch = 1;
    bool loop = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    const std::shared_ptr<AudioMixerGroup>& output() const { return output_; }
    void SetOutput(std::shared_ptr<AudioMixerGroup> group);

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& effect, float volumeScale = 1);
    void Stop();
    // This source holds the music stream and it plays (or is paused).
    bool isPlaying() const;

    // What is heard: 0 while muted, else volume times the group's gain.
    float EffectiveGain() const;
    // The same in dB, mute aside.
    float VolumeDb() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen();
    void StopListening();
    void ApplyGain();
    bool HoldsMusic() const;

    float volume_ = 1;
    bool mute_ = false;
    std::shared_ptr<AudioMixerGroup> output_;
    std::weak_ptr<AudioMixerGroup> listening_;
    Event<>::Handle handle_ = 0;
    bool enabledNow_ = false;  // between OnEnable and OnDisable
};

}  // namespace engine
