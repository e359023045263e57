#pragma once

class AdsSettings;
namespace engine {
class Scene;
}

namespace app {

// Scene 0: the two mode buttons, the difficulty choice and the galleries of
// colouring pages and drawing slots, laid out for the 1280 x 800 reference
// screen with big touch targets. The app-long services come first
// (AddAppServices); the promotions hang on their ads root.
void BuildMenu(engine::Scene& scene, AdsSettings& adsRoot);

}  // namespace app
