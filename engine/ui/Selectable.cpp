/*
 * Tints a graphic by state, with disabled taking precedence over pressed and pressed over normal.
 * State changes apply the tint at once, and the late update reapplies it each frame to catch
 * values changed by other means.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Theme.h"

namespace engine {

Selectable::Selectable()
    : normalColor(Theme::Current().normalTint),
      pressedColor(Theme::Current().pressedTint),
      disabledColor(Theme::Current().disabledTint) {}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled();
}

void Selectable::SetInteractable(bool on) {
    if (interactable == on) return;
    interactable = on;
    // Otherwise a press cut short here would still show when interaction is turned back on.
    if (!on) pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&owner());
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnLateUpdate() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
    if (!graphic) return;
    // Tests the flag alone, so a component that is merely disabled gets the normal tint.
    if (!interactable)
        graphic->stateTint = disabledColor;
    else
        graphic->stateTint = pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
