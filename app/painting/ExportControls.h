#pragma once

namespace engine {
class Scene;
}

namespace app {

struct PaintingScreen;

// Save-to-gallery and share on the painting screen: two round buttons under
// the top bar on the right, the panel that asks to allow access in the
// settings, the flash after a save, the share dialog and the parental gate.
void AttachExport(engine::Scene& scene, const PaintingScreen& screen);

}  // namespace app
