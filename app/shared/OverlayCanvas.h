#pragma once

#include <string>

#include "engine/core/SceneObject.h"

namespace app {

// A screen canvas that survives scene changes, made in the running app (the
// ad creatives and the consent form lie over whatever screen is up).
engine::SceneObject& OverlayCanvas(const std::string& name, int sortingOrder);

}  // namespace app
