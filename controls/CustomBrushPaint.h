#pragma once

#include <vector>

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

// Holds the three families of brush images and, when created, gives the
// canvas its three brush slots with each family's first image: brushes in
// slot 0, image brushes in slot 1, stamps in slot 2. The panels write their
// choices into these slots, so this must be created before they start.
class CustomBrushPaint final : public engine::ComponentOf<CustomBrushPaint> {
public:
    static constexpr int kSlots = 3;

    engine::Ref<gravlin_Tintwell::Tintwell> tintwell;  // set by the scene's builder
    std::vector<engine::TextureHandle> brush;          // slot 0
    std::vector<engine::TextureHandle> brushImage;     // slot 1
    std::vector<engine::TextureHandle> brushStample;   // slot 2

    void AddBrush();
    void AddBrsuhImage();
    void AddBrushStample();

    void VisitRefs(engine::RefVisitor& v) override { v(tintwell); }

protected:
    void OnCreate() override;
};
