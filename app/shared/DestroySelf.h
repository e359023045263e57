#pragma once

#include "engine/core/Component.h"

// Lets a button or a toast remove its own object.
class DestroySelf final : public engine::ComponentOf<DestroySelf> {
public:
    void DestroyNow();
};
