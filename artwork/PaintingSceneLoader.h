#pragma once

#include <functional>

namespace artwork {

inline constexpr int kPaintingSceneIndex = 1;

// How the galleries open the painting scene. The app points this at its
// loading screen; until it does, the scene is loaded asynchronously by the
// engine directly.
// hook: artwork::paintingSceneLoader
inline std::function<void(int sceneIndex)> paintingSceneLoader;

// Opens the painting scene through paintingSceneLoader.
void LoadPaintingScene();

}  // namespace artwork
