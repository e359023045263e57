#pragma once

namespace engine {
class Scene;
}

namespace app {

// Debug scene: a canvas with a generated test outline, painted through the
// canvas API on its first frame (a few dabs and a line). The scenario tests
// take its screenshot to check that paint lands where asked and that the
// outline always stays on top of it.
void BuildCanvasDemo(engine::Scene& scene);

}  // namespace app
