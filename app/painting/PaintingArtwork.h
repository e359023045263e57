#pragma once

namespace engine {
class Scene;
}

namespace app {

struct PaintingScreen;

// Adds the menu's choice and the artwork store to a painting screen being
// built: the chosen outline (or blank sheet) and difficulty, the blank-canvas
// capture, the stored artwork restored on start, the save toast, and a save
// when the back button leaves for the menu.
void AttachArtwork(engine::Scene& scene, const PaintingScreen& screen);

}  // namespace app
