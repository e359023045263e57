#pragma once

#include <cstdint>
#include <string>

namespace engine {

using SoundId = uint32_t;  // 0 is "no sound"

// What the engine needs from the sound hardware: sounds loaded once, effects
// played from memory on numbered channels, one music stream read while it
// plays. Gains are linear, 0 to 1. The SDL implementation lives in
// engine/platform/; tests use FakeAudioDevice.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Effects (streamed == false) are decoded whole now; music (streamed) is
    // checked now and decoded while it plays. 0 and a one-line reason when the
    // file is missing or cannot be decoded.
    virtual SoundId Load(const std::string& path, bool streamed, std::string& error) = 0;
    virtual void Free(SoundId sound) = 0;
    // Length in seconds, 0 when unknown.
    virtual double LengthSeconds(SoundId sound) const = 0;

    // Plays an effect once on a free channel; the channel, or -1 when none is
    // free (or there is no hardware). Effects on different channels overlap.
    virtual int PlayEffect(SoundId sound, float gain) = 0;

    // Starts the music stream from the beginning of sound, replacing what it played.
    virtual bool PlayMusic(SoundId sound, bool loop, float gain) = 0;
    virtual void SetMusicGain(float gain) = 0;
    virtual void StopMusic() = 0;
    // Playing or paused (not stopped and not at its end).
    virtual bool MusicPlaying() const = 0;

    // Holds and resumes everything that plays, keeping each sound's place.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
};

// No hardware: every sound "loads" and nothing is heard.
class SilentAudioDevice final : public AudioDevice {
public:
    SoundId Load(const std::string&, bool, std::string&) override { return ++last_; }
    void Free(SoundId) override {}
    double LengthSeconds(SoundId) const override { return 0; }
    int PlayEffect(SoundId, float) override { return -1; }
    bool PlayMusic(SoundId, bool, float) override { return false; }
    void SetMusicGain(float) override {}
    void StopMusic() override {}
    bool MusicPlaying() const override { return false; }
    void PauseAll() override {}
    void ResumeAll() override {}

private:
    SoundId last_ = 0;
};

}  // namespace engine
