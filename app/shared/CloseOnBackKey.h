#pragma once

#include "engine/core/Component.h"

// Hides its object when Escape or the phone's back key is pressed while it
// shows, so an open panel always has a way out without aiming for a button.
class CloseOnBackKey final : public engine::ComponentOf<CloseOnBackKey> {
protected:
    void OnUpdate() override;
};
