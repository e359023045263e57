#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// In the painting scene: sets the canvas's fill and locking switches for the
// chosen difficulty. Easy keeps fills and strokes inside the outline's areas;
// medium and drawing mode paint freely.
class GetColoringOption final : public engine::ComponentOf<GetColoringOption> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;

    void OnEasy();
    void OnMedium();

    void VisitRefs(engine::RefVisitor& v) override { v(canvas); }

protected:
    void OnStart() override;

private:
    void SetSwitches(bool on);
};
