#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// An output of the mixer whose volume is one exposed parameter in decibels
// (0 dB leaves a sound as it is). Sources sent to it follow its changes.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::string volumeParameter)
        : name_(std::move(name)), volumeParameter_(std::move(volumeParameter)) {}

    const std::string& name() const { return name_; }
    const std::string& volumeParameter() const { return volumeParameter_; }
    float volumeDb() const { return volumeDb_; }
    float gain() const;  // the volume as a linear factor

    Event<> changed;

private:
    friend class AudioMixer;
    std::string name_;
    std::string volumeParameter_;
    float volumeDb_ = 0;
};

// A mixer of named groups, each exposing its volume under a parameter name.
class AudioMixer {
public:
    // The quietest and loudest volumes a parameter takes; lower (and NaN) is -80.
    static constexpr float kMinDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string volumeParameter);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // False when no group exposes the parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

private:
    AudioMixerGroup* GroupExposing(std::string_view parameter) const;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
