#pragma once

namespace engine {
class Scene;
}

namespace app {

// Debug scene: every UI control in each of its states (normal, pressed,
// disabled, on / off, empty / filled), images of each shape and the
// missing-sprite and missing-font fallbacks, a scroll view laid out by a
// layout group, the on-screen log, a toast button and a button that leaves
// through the loading screen. The living reference for how the app looks;
// tests/ControlsGallery_test.cpp checks its screenshot.
void BuildControlsGallery(engine::Scene& scene);

}  // namespace app
