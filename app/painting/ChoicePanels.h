#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Scene;
class Slider;
class ToggleGroup;
}  // namespace engine
namespace gravlin_Tintwell {
class Tintwell;
class CustomBrushPanel;
}  // namespace gravlin_Tintwell

class FloatingControls;
class PaintingLayout;
class CustomBrushPaint;
class AddPatternAndGlitter;

namespace app {

// The painting screen's picture tools: three toggles beside the sheet
// (stamps, image brushes, patterns and glitter), in the
// mode bar's group, each opening a card of scrolling picture rows above the
// palette. The holders of the pictures are made first, so the canvas has
// its first stamp, brush and pattern before any row starts (AddPictureHolders).
struct PictureHolders {
    CustomBrushPaint& brushes;
    AddPatternAndGlitter& patterns;
};
// The holders, made before the canvas so that they fill its slots before it
// checks them when it is created.
PictureHolders AddPictureHolders(engine::Scene& scene);

// Returns the brush images' row, for FollowBrushSize. The column of toggles
// floats beside the sheet (`floating` places it).
gravlin_Tintwell::CustomBrushPanel& AddChoicePanels(
    engine::Scene& scene, engine::SceneObject& controls, const PictureHolders& holders,
    gravlin_Tintwell::Tintwell& canvas, engine::ToggleGroup& modes, PaintingLayout& layout,
    FloatingControls& floating);
// The brush images follow the drawer's size slider (at 64 as drawn).
void FollowBrushSize(gravlin_Tintwell::CustomBrushPanel& brushes, engine::Slider& brushSize);

}  // namespace app
