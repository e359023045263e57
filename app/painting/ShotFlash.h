#pragma once

#include "engine/core/Component.h"

// The white flash after a picture went to the gallery: it fades out over
// `seconds` of real time and then removes its object.
class ShotFlash final : public engine::ComponentOf<ShotFlash> {
public:
    float seconds = 0.4f;

protected:
    void OnUpdate() override;
};
