#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The spinner shown while the ad configuration loads: turns its icon by
// `speed` degrees a second. It never takes a tap (its images are no raycast
// targets), so the screen under it stays usable.
class CanvasLoading final : public engine::ComponentOf<CanvasLoading> {
public:
    static inline engine::Ref<CanvasLoading> instance;

    engine::Ref<engine::Image> LoadingIcon;
    float speed = 270;  // degrees per second
    float f = 0;        // current angle

    void DestroySelf();
    void VisitRefs(engine::RefVisitor& v) override { v(LoadingIcon); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
