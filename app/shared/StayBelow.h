#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Keeps a top-anchored UI object `gap` units below the bottom of `above`, a
// band at the top of the same parent whose height changes (the painting
// screen's top bar gains rows when the window is upright).
class StayBelow final : public engine::ComponentOf<StayBelow> {
public:
    engine::Ref<engine::SceneObject> above;
    float gap = 16;

    void VisitRefs(engine::RefVisitor& visit) override { visit(above); }

protected:
    void OnStart() override { OnLateUpdate(); }
    void OnLateUpdate() override;
};
