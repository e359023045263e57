/*
 * Keeps named volume groups and changes them by parameter name, holding each volume within kMinDb
 * and kMaxDb. A real change invokes the group's event, through which enabled sources update music
 * that is already playing. Names are searched in the order of adding, so the first match wins.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/Decibels.h"

namespace engine {

float AudioMixerGroup::gain() const {
    // The floor counts as true silence; converted, -80 dB would still give 0.0001.
    return volumeDb_ <= AudioMixer::kMinDb ? 0.0f : DecibelsToLinear(volumeDb_);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      std::string volumeParameter) {
    groups_.push_back(
        std::make_shared<AudioMixerGroup>(std::move(name), std::move(volumeParameter)));
    return groups_.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->name() == name) return g;
    return nullptr;
}

AudioMixerGroup* AudioMixer::GroupExposing(std::string_view parameter) const {
    for (const auto& g : groups_)
        if (g->volumeParameter() == parameter) return g.get();
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = GroupExposing(parameter);
    if (!group) return false;
    // NaN fails the comparison and so lands on -80; 35 becomes 20.
    const float db = decibels >= kMinDb ? std::min(decibels, kMaxDb) : kMinDb;
    // Compared after clamping, so -200 on a group already at -80 succeeds without an event.
    if (db == group->volumeDb_) return true;
    group->volumeDb_ = db;
    group->changed.Invoke();
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const AudioMixerGroup* group = GroupExposing(parameter);
    if (!group) return false;
    decibels = group->volumeDb_;
    return true;
}

}  // namespace engine
