#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectLayout.h"

// Lays the painting screen's bars out for the way the window is held. Held
// wide, the top bar is one row and the palette one row of swatches, centred.
// Held upright, the top bar's buttons fill centred rows in their wide order
// (left to right), the modes opening the second row, and the palette has two
// rows, so every control keeps its size on the narrow screen. The controls'
// own places, as built, are the wide layout.
class PaintingLayout final : public engine::ComponentOf<PaintingLayout> {
public:
    static constexpr float kBarHeight = 112, kPaletteHeight = 88;
    static constexpr float kSwatchPitch = 64, kRowGap = 12;
    static constexpr float kMargin = 16, kButtonGap = 16;  // upright top bar

    engine::Ref<engine::SceneObject> topBar, palette;
    engine::Ref<engine::SceneObject> modes;  // the top bar's child that moves to the second row
    std::vector<engine::Ref<engine::SceneObject>> swatches;
    engine::Ref<engine::SceneObject> samplerCard;                // kept just above the palette
    std::vector<engine::Ref<engine::SceneObject>> abovePalette;  // so are these cards

    // The palette's height for that way of holding the window.
    static float PaletteHeight(bool upright);
    void VisitRefs(engine::RefVisitor& visit) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Kept {
        engine::Ref<engine::SceneObject> object;
        engine::RectLayout wide;
    };
    void Apply(bool upright, float width);
    // Upright: the top bar's rows; returns how many.
    int FlowTopBar(float width);

    std::vector<Kept> topRow_;  // in their wide order, left to right
    engine::RectLayout modesWide_, samplerWide_;
    std::vector<engine::RectLayout> abovePaletteWide_;
    int appliedUpright_ = -1;
    float appliedWidth_ = -1;
};
