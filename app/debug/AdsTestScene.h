#pragma once

namespace engine {
class Scene;
}

namespace app {

// Debug scene: the ads by hand. A row of buttons for the orchestrator (its
// waterfalls and pauses) and one for each network asked directly: load, show,
// hide and destroy a banner, load and show an interstitial, load a rewarded
// ad (it shows once loaded), each row with that network's last report. The
// screen shows banners while it is up. The ads root must exist (the app's
// services come with the scene).
void BuildAdsTest(engine::Scene& scene);

}  // namespace app
