#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off control: a click flips it. `graphic` (the check mark) is shown
// only while it is on. In a group, turning one on turns the others off first,
// so listeners see the old choice go before the new one comes.
class Toggle final : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Reports the change through onValueChanged. In a group that does not
    // allow switching off, the last toggle that is on stays on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& data) override;

    void VisitRefs(RefVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
