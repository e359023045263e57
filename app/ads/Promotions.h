#pragma once

class AdsSettings;

namespace engine {
class Scene;
}

namespace app {

// The publisher's own promotions on the menu: the cross-promotion pop-up
// (shown a few seconds after the menu opens, when the ads library says so),
// its icon button and the more-apps button in the bottom-right corner (each
// only when it has something to show), and, once per process, the template
// of the full-screen image promotion on the ads root. Every link goes through
// the parental gate.
void AddPromotions(engine::Scene& scene, AdsSettings& root);

}  // namespace app
