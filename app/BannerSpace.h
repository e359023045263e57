#pragma once

#include "engine/core/SceneObject.h"

namespace app {

// Makes the screen canvas on `canvasObject` keep clear of the window's strips
// that ad banners take or are about to take, so no banner covers a control;
// without banners the canvas covers the whole window. A screen's layout calls
// it before it reads its canvas's size.
void KeepClearOfBanners(engine::SceneObject& canvasObject);

}  // namespace app
