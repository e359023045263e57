/*
 * Stands in for the sound hardware by turning device calls into plain public fields that tests
 * read, or set up beforehand. Effects and music are kept apart: each effect that gets a channel is
 * added to a list, while music keeps only its latest sound, loop and gain. The count of music
 * starts tells a restart from a mere change of gain.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// An AudioDevice for tests: no sound, records what it is asked. Effects keep
// their channel until FinishEffects, so overlapping plays show as channels.
class FakeAudioDevice : public AudioDevice {
public:
    struct Sound {
        std::string path;
        bool streamed = false;
        bool freed = false;
    };
    struct EffectPlay {
        SoundId sound;
        int channel;
        float gain;
    };

    int channelCount = 8;
    std::set<std::string> unreadable;  // paths that fail to load
    // Entries stay after Free, only marked as freed, so a test can still ask about them.
    std::map<SoundId, Sound> sounds;
    std::vector<EffectPlay> effects;
    std::vector<bool> busy;
    SoundId music = 0;
    bool musicLoop = false;
    bool musicPlaying = false;
    float musicGain = 0;
    int musicStarts = 0;
    bool paused = false;

    SoundId Load(const std::string& path, bool streamed, std::string& error) override {
        if (unreadable.count(path)) {
            error = "cannot read " + path;
            return 0;
        }
        // Counting up before use makes the first id 1, leaving 0 to mean failure.
        sounds[++last_] = {path, streamed, false};
        return last_;
    }
    void Free(SoundId sound) override { sounds[sound].freed = true; }
    double LengthSeconds(SoundId) const override { return 0.25; }
    int PlayEffect(SoundId sound, float gain) override {
        // Sized at each play, so a test may change channelCount first; added channels start free.
        busy.resize(size_t(channelCount));
        for (int c = 0; c < channelCount; ++c)
            if (!busy[size_t(c)]) {
                busy[size_t(c)] = true;
                effects.push_back({sound, c, gain});
                return c;
            }
        // With every channel busy, the play is not added to effects.
        return -1;
    }
    void FinishEffects() { busy.assign(busy.size(), false); }
    bool PlayMusic(SoundId sound, bool loop, float gain) override {
        music = sound;
        musicLoop = loop;
        musicGain = gain;
        musicPlaying = true;
        ++musicStarts;
        return true;
    }
    void SetMusicGain(float gain) override { musicGain = gain; }
    void StopMusic() override { musicPlaying = false; }
    bool MusicPlaying() const override { return musicPlaying; }
    // musicPlaying is left alone, since paused music still counts as playing for MusicPlaying.
    void PauseAll() override { paused = true; }
    void ResumeAll() override { paused = false; }

    // The path a loaded sound came from ("" for none).
    std::string PathOf(SoundId sound) const {
        auto it = sounds.find(sound);
        return it == sounds.end() ? "" : it->second.path;
    }

private:
    SoundId last_ = 0;
};

}  // namespace engine
