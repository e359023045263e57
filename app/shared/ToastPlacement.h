#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Keeps a toast clear of every control a finger can reach: each frame the
// toast takes the free spot nearest its home (centred, `home` units above the
// bottom of its canvas), where no button, toggle, slider or hold button that
// is on top at its middle lies under it, nor an older toast, nor the path of
// its slide-in. Its width follows its text; a long one that finds no free spot
// tries narrower widths, its label wrapping to fit. Only when no spot is free
// anywhere does it stay home.
class ToastPlacement final : public engine::ComponentOf<ToastPlacement> {
public:
    engine::Ref<engine::Text> label;
    float home = 120;  // canvas units above the bottom
    float slide = 0;   // how far below its spot it slides in from (canvas units)
    float maxWidth = 720, padding = 40;

    // Where it lies on the screen once slid in (window pixels, bottom-left origin).
    std::optional<engine::Rect> placed() const { return placed_; }

    void VisitRefs(engine::RefVisitor& visit) override { visit(label); }

protected:
    void OnLateUpdate() override;

private:
    std::optional<engine::Rect> placed_;
};
