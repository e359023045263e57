#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture2D.h"

namespace artwork {

// For the painting scene's builder: adds the components that carry the menu's
// choice into the scene (SetColoringImage and GetColoringOption) for `canvas`,
// with `blankSheet` as the drawing slots' sheet. A scene opened without the
// menu (no page list) gets neither mask nor difficulty. Called before the scene
// starts, it also gives the canvas the chosen mask image up front, so that the
// canvas sets itself up at the page's size once instead of resizing later.
void AttachPageChoice(engine::Scene& scene, gravlin_Tintwell::Tintwell& canvas,
                      engine::TextureHandle blankSheet);

}  // namespace artwork
