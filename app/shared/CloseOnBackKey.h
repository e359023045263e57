#pragma once

#include "engine/core/Component.h"

// Hides its object when Escape or the phone's back key is pressed while it
// shows, so an open panel always has a way out without aiming for a button.
// A press closes one object: of pop-ups (PopUps.h) only the one on top.
class CloseOnBackKey final : public engine::ComponentOf<CloseOnBackKey> {
protected:
    void OnUpdate() override;
};
