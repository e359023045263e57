#pragma once

class AdsSettings;
namespace engine {
class Scene;
}

namespace app {

// The services that live as long as the app, created with the first menu and
// kept across scene changes: the page list, the timer service and the ads
// root with its consent flow. A later menu's copies remove themselves.
// Returns the ads root, on which the menu hangs its promotions.
AdsSettings& AddAppServices(engine::Scene& scene);

}  // namespace app
