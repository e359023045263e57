/*
 * Turns a source's clip, volume, mute and mixer group into device calls, and records each play and
 * stop. The single music stream belongs to the source in MusicHolder, and only that source may
 * stop it or change its gain. While enabled, a source listens to its group's changes; disabling or
 * destroying it ends the listening and stops the music it holds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Decibels.h"

namespace engine {
namespace {

// The source that started the music stream last, while it lives.
Ref<AudioSource>& MusicHolder() {
    static Ref<AudioSource> holder;
    return holder;
}

}  // namespace

// The subscription and the enabled flag are not copied: the handle belongs to the other source,
// and the copy starts its own listening in OnEnable.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other),
      clip(other.clip),
      pitch(other.pitch),
      loop(other.loop),
      volume_(other.volume_),
      mute_(other.mute_),
      output_(other.output_) {}

void AudioSource::SetVolume(float volume) {
    // NaN fails the comparison and becomes 0, since clamp alone would let it through.
    volume_ = std::clamp(volume >= 0 ? volume : 0.0f, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

void AudioSource::SetOutput(std::shared_ptr<AudioMixerGroup> group) {
    // Removed before the output changes, so the old group cannot keep calling this source.
    StopListening();
    output_ = std::move(group);
    if (enabledNow_) Listen();
    ApplyGain();
}

float AudioSource::VolumeDb() const {
    return LinearToDecibels(volume_) + (output_ ? output_->volumeDb() : 0.0f);
}

float AudioSource::EffectiveGain() const {
    if (mute_) return 0;
    // A group can reach +20 dB, a factor of 10, so volume 0.5 would give 5; devices take at most
    // 1.
    return std::min(volume_ * (output_ ? output_->gain() : 1.0f), 1.0f);
}

bool AudioSource::HoldsMusic() const {
    return MusicHolder().get() == this;
}

void AudioSource::Play() {
    if (!clip) return;
    if (!clip->streamed) {
        PlayOneShot(clip);
        return;
    }
    // Taking the holder's place is enough to cut off the previous source: its Stop and ApplyGain
    // then do nothing.
    MusicHolder() = Ref<AudioSource>(this);
    Audio::Device().PlayMusic(clip->sound, loop, EffectiveGain());
    Audio::Record({.action = AudioAction::PlayMusic,
                   .clip = clip->name,
                   .volumeDb = VolumeDb(),
                   .muted = mute_,
                   .loop = loop});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& effect, float volumeScale) {
    if (!effect) return;
    const float gain = EffectiveGain() * std::clamp(volumeScale, 0.0f, 1.0f);
    // A play that would be silent takes no channel, yet it is still recorded, with channel -1.
    const int channel = gain > 0 ? Audio::Device().PlayEffect(effect->sound, gain) : -1;
    Audio::Record({.action = AudioAction::PlayEffect,
                   .clip = effect->name,
                   .channel = channel,
                   .volumeDb = VolumeDb() + LinearToDecibels(volumeScale),
                   .muted = mute_});
}

void AudioSource::Stop() {
    if (!HoldsMusic()) return;
    MusicHolder() = nullptr;
    Audio::Device().StopMusic();
    Audio::Record({.action = AudioAction::StopMusic, .clip = clip ? clip->name : ""});
}

bool AudioSource::isPlaying() const {
    return HoldsMusic() && Audio::Device().MusicPlaying();
}

void AudioSource::ApplyGain() {
    if (HoldsMusic()) Audio::Device().SetMusicGain(EffectiveGain());
}

void AudioSource::Listen() {
    // A handle that is already set means listening has begun; adding again would lose the handle
    // needed to remove the first listener.
    if (!output_ || handle_) return;
    listening_ = output_;
    handle_ = output_->changed.Add([this] { ApplyGain(); });
}

void AudioSource::StopListening() {
    // The group is held weakly, so it may be gone by now, and its listeners with it.
    if (auto group = listening_.lock(); group && handle_) group->changed.Remove(handle_);
    listening_.reset();
    handle_ = 0;
}

void AudioSource::OnEnable() {
    enabledNow_ = true;
    Listen();
    ApplyGain();
}

void AudioSource::OnDisable() {
    enabledNow_ = false;
    StopListening();
    Stop();
}

void AudioSource::OnDestroy() {
    enabledNow_ = false;
    StopListening();
    Stop();
}

}  // namespace engine
