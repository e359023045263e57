#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

// A sound loaded once and shared by the sources that play it; its device
// sound is freed with the last owner.
struct AudioClip {
    std::string name;
    SoundId sound = 0;
    bool streamed = false;  // music: decoded while it plays
    double lengthSeconds = 0;
    uint64_t deviceGeneration = 0;  // the device that loaded it
    ~AudioClip();
};

enum class AudioAction { PlayEffect, PlayMusic, StopMusic, Pause, Resume };

// One thing the app asked the hardware to do, as the play log keeps it.
struct AudioRecord {
    AudioAction action = AudioAction::PlayEffect;
    std::string clip;
    int channel = -1;    // effects: the device channel, -1 when none played it
    float volumeDb = 0;  // the source's volume with its mixer group, in dB
    bool muted = false;  // asked for while muted: nothing is heard
    bool loop = false;
};

// `sfx "Pok" channel 0 -6.0 dB`, `music "Calm" loop -40.0 dB muted`,
// `stop music "Calm"`, `pause`, `resume`.
std::string ToString(const AudioRecord& record);

// The sound hardware as components see it, like Prefs for the store: static
// calls on the device the app opened. Until one is set (and in tests that set
// none) a silent device stands in. Keeps the last kLogSize records of what was
// asked to play, and writes each one to a file when asked.
class Audio {
public:
    static constexpr size_t kLogSize = 256;

    // The device stays owned by the caller; nullptr goes back to silence.
    // hook: Audio::SetDevice
    static void SetDevice(AudioDevice* device);
    static AudioDevice& Device();
    static uint64_t DeviceGeneration();

    // nullptr and the warning "Sound file '<path>' could not be loaded: <reason>".
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path, std::string name,
                                               bool streamed);

    // The background: everything holds its place until ResumeAll.
    static void PauseAll();
    static void ResumeAll();
    static bool paused();

    static void Record(AudioRecord record);
    static const std::deque<AudioRecord>& Records();
    static void ClearRecords();
    // Appends every later record to file, one line each; an empty path stops.
    static bool SetRecordFile(const std::filesystem::path& file);
};

}  // namespace engine
