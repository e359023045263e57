#include "artwork/PaintingSceneLoader.h"

#include "engine/core/Engine.h"

namespace artwork {

// Prefers the app's hook; without one, the engine loads the scene asynchronously.
void LoadPaintingScene() {
    if (paintingSceneLoader) {
        paintingSceneLoader(kPaintingSceneIndex);
        return;
    }
    engine::Engine::Current().scenes().LoadSceneAsync(kPaintingSceneIndex);
}

}  // namespace artwork
