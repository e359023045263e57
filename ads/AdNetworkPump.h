#pragma once

#include "engine/core/Component.h"

// On the ads root: each frame advances the network stand-ins' clock and runs
// the SDK callbacks handed over from their threads, on the main thread.
class AdNetworkPump final : public engine::ComponentOf<AdNetworkPump> {
protected:
    void OnUpdate() override;
};
