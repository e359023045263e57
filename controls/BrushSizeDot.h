#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The brush as a dot on the drawer's handle: as big as the brush is (within
// the handle) and in the paint colour, so a child sees what the finger will
// paint before opening the drawer. `ring` is the dot's outline, `dot` its
// colour inside it.
class BrushSizeDot final : public engine::ComponentOf<BrushSizeDot> {
public:
    engine::Ref<engine::Image> ring;
    engine::Ref<engine::Image> dot;
    // The brush sizes of the size slider and the dot's diameters for them.
    int smallestBrush = 2, largestBrush = 100;
    float smallestDot = 16, largestDot = 72;

    // The dot's diameter for a brush size.
    float Diameter(int brushSize) const;

    void VisitRefs(engine::RefVisitor& v) override {
        v(ring);
        v(dot);
        v(tintwell_);
    }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    engine::Ref<gravlin_Tintwell::Tintwell> tintwell_;
};
