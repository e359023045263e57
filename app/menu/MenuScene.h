#pragma once

namespace engine {
class Scene;
}

namespace app {

// Scene 0: the two mode buttons, the difficulty choice and the galleries of
// colouring pages and drawing slots, laid out for the 1280 x 800 reference
// screen with big touch targets.
void BuildMenu(engine::Scene& scene);

}  // namespace app
