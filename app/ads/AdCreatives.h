#pragma once

#include <functional>
#include <map>

#include "ads/AdDisplays.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace app {

// The ad networks' test creatives on the desktop: a banner strip of 320 x 50
// (728 x 90 on wide windows) with "Test Ad" at the top or bottom of the
// screen, and full-screen test ads whose close button appears after a few
// seconds, each with its network's title. Full-screen ads lie over every
// screen and pop-up; banners lie on a canvas of their own just over the
// screens and under every pop-up (kBannerOrder): a pop-up's backdrop covers
// the banner and takes its taps, and the loading screen hides it.
class AdCreatives final : public ads::CreativeDisplay {
public:
    static void Install();  // once, at start

    // A canvas whose order is above this covers the banners.
    static constexpr int kBannerOrder = 20;

    // The window's strips, in pixels, kept for banners: from the first banner
    // shown at an edge for the rest of the run, so the screens move once, not
    // at each request, failure or hiding; a banner asked for that never shows
    // keeps none. Zero without banners or creatives.
    struct Strips {
        float top = 0, bottom = 0;
    };
    static Strips BannerStrips();

    void ShowFullScreen(const std::string& network, bool rewarded, float closeAfterSeconds,
                        std::function<void()> userClosed) override;
    void RemoveFullScreen() override;
    void RequestBanner(int id, bool top) override;
    void ShowBanner(int id, const std::string& network, bool top) override;
    void SetBannerVisible(int id, bool visible) override;
    void RemoveBanner(int id) override;

private:
    struct Banner {
        bool top = false;
        engine::Vector2 size;  // canvas units of the creatives' layer
        engine::Ref<engine::SceneObject> strip;
    };
    engine::SceneObject& Layer(engine::Ref<engine::SceneObject>& layer, const char* name,
                               int order);
    Banner& Entry(int id, bool top);

    engine::Ref<engine::SceneObject> bannerLayer_, fullScreenLayer_, fullScreen_;
    std::map<int, Banner> banners_;
    float reserved_[2] = {0, 0};  // the strip kept at the bottom and the top, canvas units
    static inline AdCreatives* installed_ = nullptr;
};

}  // namespace app
