#pragma once

#include "app/shared/SceneIndex.h"

namespace engine {
class Engine;
}

namespace app {

// Registers every scene of the app by its index.
void RegisterScenes(engine::Engine& engine);

}  // namespace app
