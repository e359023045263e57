#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"

namespace gravlin_Tintwell {
class Tintwell;
}

// What lies under the sheet on the desk: its shadow, a thin dark edge round
// it and the paper itself under the canvas (see-through paint shows paper,
// not the desk). Three quads behind the canvas, in the world like it, so
// they zoom and pan with the picture; rebuilt whenever the canvas's quad
// moves (Follow, after the sheet is fitted).
class SheetBacking final : public engine::ComponentOf<SheetBacking> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;
    // In screen pixels of the resting view.
    float edgeWidth = 2, shadowOffset = 5;

    // Rebuilds the quads when the canvas's quad has moved.
    void Follow();
    void VisitRefs(engine::RefVisitor& visit) override;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::MeshFilter> shadow_, edge_, paper_;
    engine::Vector3 low_{}, high_{};  // the canvas quad's corners they were built for
    bool built_ = false;
};
