#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// In the painting scene: sets the canvas's fill and locking switches for the
// chosen difficulty. Easy keeps fills and strokes inside the outline's areas;
// medium keeps only the fills inside them; drawing mode paints freely.
class GetColoringOption final : public engine::ComponentOf<GetColoringOption> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;

    void OnEasy();
    void OnMedium();
    void OnDrawing();

    void VisitRefs(engine::RefVisitor& v) override { v(canvas); }

protected:
    void OnStart() override;

private:
    void SetSwitches(bool lock, bool fillsFollowPage);
};
