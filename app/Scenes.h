#pragma once

namespace engine {
class Engine;
}

namespace app {

inline constexpr int kMenuScene = 0;
inline constexpr int kPaintingScene = 1;

// Registers every scene of the app by its index.
void RegisterScenes(engine::Engine& engine);

}  // namespace app
