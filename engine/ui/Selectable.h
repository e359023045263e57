#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Base of the controls: can be switched off with interactable (a disabled
// control still catches pointers, so nothing below it reacts), becomes the
// EventSystem's selected object when pressed, and tints its target graphic
// (the Graphic on its own object unless set) for its state.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor, pressedColor, disabledColor;

    // Interactable and active: pointer input does something.
    bool IsInteractable() const;
    // Switches interactable and shows the new state in the same frame.
    void SetInteractable(bool on);
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    Selectable();
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    // Sets the target graphic's tint for the current state.
    void ApplyTint();

private:
    bool pressed_ = false;
};

}  // namespace engine
