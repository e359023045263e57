/*
 * Enforces the one-on rule by calling back into the toggles: a toggle about to turn on calls
 * NotifyToggleOn, and the group switches the others off through SetIsOn, so their listeners hear
 * of it. The list holds references, not ownership.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    TurnOffAllBut(nullptr);
}

void ToggleGroup::TurnOffAllBut(const Toggle* keepOn) {
    // Turning off here is the group's own doing, so the switch-off rule is lifted.
    const bool allowed = allowSwitchOff;
    // An arriving toggle is not on yet, so the old one is the last one on and Toggle::Set would
    // otherwise refuse to turn it off.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles())
        if (t != keepOn) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
    for (const Ref<Toggle>& t : toggles_)
        if (t.get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also drops entries whose toggle is already gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    TurnOffAllBut(&toggle);
}

void ToggleGroup::OnStart() {
    std::vector<Toggle*> on = ActiveToggles();
    // The list was taken beforehand, so it still tells whether any toggle was on at the start.
    if (!on.empty()) TurnOffAllBut(on.front());
    if (on.empty() && !allowSwitchOff) {
        for (const Ref<Toggle>& t : toggles_) {
            if (t) {
                t->SetIsOn(true);
                break;
            }
        }
    }
}

}  // namespace engine
