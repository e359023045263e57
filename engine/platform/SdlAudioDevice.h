#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::platform {

// Sound through SDL_mixer: effects are decoded whole at load and played on
// kChannels channels, each with its own volume; music is one stream read from
// its file while it plays. Headless runs use SDL's dummy audio driver (set by
// SdlHost), which plays in time but out of no speaker.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int kChannels = 16;
    static constexpr int kRate = 44100;

    // nullptr and a one-line reason when there is no usable sound device.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    SoundId Load(const std::string& path, bool streamed, std::string& error) override;
    void Free(SoundId sound) override;
    double LengthSeconds(SoundId sound) const override;
    int PlayEffect(SoundId sound, float gain) override;
    bool PlayMusic(SoundId sound, bool loop, float gain) override;
    void SetMusicGain(float gain) override;
    void StopMusic() override;
    bool MusicPlaying() const override;
    void PauseAll() override;
    void ResumeAll() override;

    // The SDL audio driver in use ("dummy", "pulseaudio", "alsa"...).
    std::string Driver() const;

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        double seconds = 0;
    };

    SdlAudioDevice() = default;
    bool Start(std::string& error);

    bool started_ = false;
    bool opened_ = false;
    int bytesPerSecond_ = 0;
    std::map<SoundId, Sound> sounds_;
    SoundId last_ = 0;
    Mix_Music* playing_ = nullptr;
};

}  // namespace engine::platform
