#pragma once

#include "engine/core/SceneObject.h"

namespace app {

// Makes the screen canvas on `canvasObject` keep clear of the window's strips
// that ad banners take or are about to take, so no banner covers a control;
// without banners the canvas covers the whole window. `spareMargin` (canvas
// units) of the screen's own margin at its edges may lie over a strip, so
// that the screen loses less of its size. A screen's layout calls it before
// it reads its canvas's size.
void KeepClearOfBanners(engine::SceneObject& canvasObject, float spareMargin = 0);

}  // namespace app
