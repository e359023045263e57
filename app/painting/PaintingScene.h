#pragma once

#include "engine/ui/CanvasScaling.h"

namespace engine {
class Button;
class Scene;
class SceneObject;
}  // namespace engine
namespace gravlin_Tintwell {
class Tintwell;
}
class FloatingControls;
class SheetFit;

namespace app {

// How the painting screen's canvases scale: wide on at least 1280 x 720
// units, upright on at least 720 x 1280, so a control is never under 64 px at
// 1280 x 720. A canvas of the screen's that lines up with its controls uses it.
engine::CanvasScaling PaintingScreenScaling();

// The parts of the painting screen that other features hook into.
struct PaintingScreen {
    gravlin_Tintwell::Tintwell* canvas = nullptr;
    engine::SceneObject* controls = nullptr;  // root of every control (the canvas's userInterface)
    // Its click loads the menu at the end of the frame, so a listener added
    // later (saving the artwork) still runs with the painting scene intact.
    engine::Button* back = nullptr;
    engine::Button* undo = nullptr;
    engine::Button* redo = nullptr;
    engine::SceneObject* topBar = nullptr;  // one row wide, more rows upright
    // Places the controls that float beside the sheet; a feature that adds
    // such a group hands it over, and the sheet keeps clear of it.
    FloatingControls* floating = nullptr;
    SheetFit* sheetFit = nullptr;
};

// Builds scene 1 in code on the 1280 x 800 reference layout:
// - the canvas fills the screen behind everything (blank sheet, undo on,
//   round brush selected);
// - top bar: back, the drawer handle (a dot of the brush's size and colour)
//   and the sound settings on the left, the four draw-mode toggles (brush,
//   line with two dots, paint bucket, eraser) in the middle, the current
//   colour, the sampler, more colours (a palette), undo and redo on the right
//   (undo and redo greyed out while there is nothing to undo or redo); every
//   button and toggle clicks (ButtonAnimation);
// - bottom bar: twenty palette swatches edge to edge, the one that paints
//   the current colour ringed;
// - the tool drawer slides in from the left between the bars: brush size and
//   opacity sliders with their numbers, the blend toggle and start again;
// - the sampler panel, the start-again question and the colour picker open
//   over everything.
PaintingScreen BuildPaintingScene(engine::Scene& scene);

}  // namespace app
