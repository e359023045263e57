/*
 * Forwards the static Audio calls to the chosen device, or to a silent one when none is set, from
 * one shared state. Loading a clip stamps it with the current device generation, and SetDevice
 * advances that number, so a clip can tell at its end whether its sound id still belongs to the
 * device in use. Pausing and resuming are recorded here, while sources pass in their own records,
 * and both go through Record to the open file and the bounded log.
 */
#include "engine/audio/Audio.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    SilentAudioDevice silent;
    AudioDevice* device = nullptr;
    // Starts at 1 so that a clip left at its default generation 0 matches no device.
    uint64_t generation = 1;
    bool paused = false;
    std::deque<AudioRecord> records;
    std::ofstream file;
};

State& Current() {
    static State state;
    return state;
}

std::string Decibels(float db) {
    if (std::isinf(db)) return db < 0 ? "-inf dB" : "inf dB";
    // Rounded first, so that -0.04 prints as 0.0.
    double tenths = std::round(double(db) * 10) / 10;
    // -0.04 rounds to -0.0, which equals 0 but would print with its sign; the assignment drops it.
    if (tenths == 0) tenths = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f dB", tenths);
    return text;
}

}  // namespace

AudioClip::~AudioClip() {
    // A sound id means something only to the device that gave it. After a device change the same
    // number could name another sound, so the id is then dropped without a Free.
    if (sound && deviceGeneration == Audio::DeviceGeneration()) Audio::Device().Free(sound);
}

std::string ToString(const AudioRecord& r) {
    switch (r.action) {
        case AudioAction::PlayEffect:
        case AudioAction::PlayMusic: {
            std::string line = r.action == AudioAction::PlayEffect ? "sfx \"" : "music \"";
            line += r.clip + "\"";
            if (r.action == AudioAction::PlayEffect)
                line += r.channel >= 0 ? " channel " + std::to_string(r.channel) : " no channel";
            if (r.loop) line += " loop";
            line += " " + Decibels(r.volumeDb);
            if (r.muted) line += " muted";
            return line;
        }
        case AudioAction::StopMusic:
            return "stop music \"" + r.clip + "\"";
        case AudioAction::Pause:
            return "pause";
        case AudioAction::Resume:
            return "resume";
    }
    return {};
}

void Audio::SetDevice(AudioDevice* device) {
    State& s = Current();
    s.device = device;
    ++s.generation;
    // Cleared so that the next PauseAll reaches the new device instead of returning early.
    s.paused = false;
}

AudioDevice& Audio::Device() {
    State& s = Current();
    return s.device ? *s.device : s.silent;
}

uint64_t Audio::DeviceGeneration() {
    return Current().generation;
}

std::shared_ptr<AudioClip> Audio::LoadClip(const std::string& path, std::string name,
                                           bool streamed) {
    std::string error;
    const SoundId sound = Device().Load(path, streamed, error);
    if (!sound) {
        Log::Warning("Sound file '" + path + "' could not be loaded: " + error);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sound = sound;
    clip->streamed = streamed;
    clip->lengthSeconds = Device().LengthSeconds(sound);
    clip->deviceGeneration = DeviceGeneration();
    return clip;
}

void Audio::PauseAll() {
    State& s = Current();
    if (s.paused) return;
    s.paused = true;
    Device().PauseAll();
    Record(AudioRecord{AudioAction::Pause, {}});
}

void Audio::ResumeAll() {
    State& s = Current();
    if (!s.paused) return;
    s.paused = false;
    Device().ResumeAll();
    Record(AudioRecord{AudioAction::Resume, {}});
}

bool Audio::paused() {
    return Current().paused;
}

void Audio::Record(AudioRecord record) {
    State& s = Current();
    // Written before the move below takes the record's text, and flushed so that the line reaches
    // the file at once.
    if (s.file.is_open()) s.file << ToString(record) << '\n' << std::flush;
    if (s.records.size() == kLogSize) s.records.pop_front();
    s.records.push_back(std::move(record));
}

const std::deque<AudioRecord>& Audio::Records() {
    return Current().records;
}

void Audio::ClearRecords() {
    Current().records.clear();
}

bool Audio::SetRecordFile(const std::filesystem::path& file) {
    State& s = Current();
    if (s.file.is_open()) s.file.close();
    if (file.empty()) return true;
    // Opening empties a file that already exists; records then add to it until the path changes.
    s.file.open(file, std::ios::out | std::ios::trunc);
    return s.file.is_open();
}

}  // namespace engine
