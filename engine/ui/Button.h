#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Calls onClick when a press on it is released over it while it is interactable.
class Button final : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
