#pragma once

#include "engine/core/Component.h"

// Sizes the camera on its own object, when it is created, so that one world
// unit is `pixelsToUnits` screen pixels: half the screen height in units.
class UPixelPerfectCamera final : public engine::ComponentOf<UPixelPerfectCamera> {
public:
    float pixelsToUnits = 100;

protected:
    void OnCreate() override;
};
