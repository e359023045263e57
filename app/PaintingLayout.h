#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectLayout.h"

// Lays the painting screen's bars out for the way the window is held. Held
// wide, the top bar is one row and the palette one row of swatches, centred.
// Held upright, the top bar gets a second row for the modes and the palette
// two rows, so every control keeps its size on the narrow screen. The
// controls' own places, as built, are the wide layout.
class PaintingLayout final : public engine::ComponentOf<PaintingLayout> {
public:
    static constexpr float kBarHeight = 112, kPaletteHeight = 88;
    static constexpr float kSwatchPitch = 64, kRowGap = 12;

    engine::Ref<engine::SceneObject> topBar, palette;
    engine::Ref<engine::SceneObject> modes;  // the top bar's child that moves to the second row
    std::vector<engine::Ref<engine::SceneObject>> swatches;
    engine::Ref<engine::SceneObject> samplerCard;  // kept just above the palette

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
    void Apply(bool upright);

    std::vector<Kept> topRow_;
    engine::RectLayout modesWide_, samplerWide_;
    int applied_ = -1;  // 0 wide, 1 upright
};
