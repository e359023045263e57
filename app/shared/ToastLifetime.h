#pragma once

#include "engine/core/Component.h"

// Removes a toast (through the DestroySelf on its object) `seconds` of real
// time after it appeared, so a paused game still loses its messages.
class ToastLifetime final : public engine::ComponentOf<ToastLifetime> {
public:
    float seconds = 2.5f;

protected:
    void OnStart() override;

private:
    engine::Routine Expire();
};
