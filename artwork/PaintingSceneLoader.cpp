/*
 * Opens the painting scene through the hook if one is set, else through the engine.
 */
#include "artwork/PaintingSceneLoader.h"

#include "engine/core/Engine.h"

void LoadPaintingScene() {
    if (paintingSceneLoader) {
        paintingSceneLoader(kPaintingSceneIndex);
        return;
    }
    engine::Engine::Current().scenes().LoadSceneAsync(kPaintingSceneIndex);
}
