/*
 * Sends each change of a toggle's state through Set, which consults the group, stores the state,
 * updates the check mark and only then tells listeners. Membership is two-sided: the toggle refers
 * to its group and the group lists the toggle, so joining, enabling and destroying must keep both
 * in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // Refuses silently, with no event, when no other toggle of the group is on.
    if (g && !on && !g->allowSwitchOff) {
        bool another = false;
        for (Toggle* t : g->ActiveToggles()) another = another || t != this;
        if (!another) return;
    }
    // The others report going off even when notify is false, and do so while this one still reads
    // as off.
    if (g && on) g->NotifyToggleOn(*this);
    isOn_ = on;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = group;
    if (group) group->Register(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::VisitRefs(RefVisitor& visit) {
    visit(targetGraphic);
    visit(graphic);
    visit(group_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // A copy made by Instantiate joins its group here.
    if (ToggleGroup* g = group_.get()) g->Register(*this);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.get()) mark->SetEnabled(isOn_);
}

}  // namespace engine
