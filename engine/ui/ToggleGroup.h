#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. With allowSwitchOff false one stays on
// once any is: clicking the one that is on does nothing. At start, extra
// toggles that are on are turned off (the first one in joining order stays),
// and when switching off is not allowed and none is on the first is turned on.
class ToggleGroup final : public ComponentOf<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles that are on (in joining order).
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    // For Toggle.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle off (reporting each) before `toggle` turns on.
    void NotifyToggleOn(Toggle& toggle);

    void VisitRefs(RefVisitor& visit) override { visit(toggles_); }

protected:
    void OnStart() override;

private:
    void TurnOffAllBut(const Toggle* keepOn);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
