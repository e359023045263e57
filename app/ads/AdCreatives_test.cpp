#include "app/ads/AdCreatives.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

using Presenter = ads::CreativeDisplay;

// The strips a banner keeps clear follow its life: from the request until it
// fails, is hidden or removed; a banner shown again takes its place again.
TEST_F(UiTestScene, BannersKeepTheirStripClearFromRequestUntilTheyGo) {
    app::AdCreatives::Install();
    Presenter& p = *Presenter::Current();
    struct Case {
        const char* name;
        int width, height;
        std::function<void()> steps;
        float top, bottom;
    };
    const Case cases[] = {
        {"nothing asked", 1280, 800, [] {}, 0, 0},
        {"a bottom banner loading", 1280, 800, [&] { p.RequestBanner(1, false); }, 0, 90},
        {"its load failed", 1280, 800,
         [&] {
             p.RequestBanner(1, false);
             p.RemoveBanner(1);
         },
         0, 0},
        {"a top banner up", 1280, 800,
         [&] {
             p.RequestBanner(1, true);
             p.ShowBanner(1, "ADMOB", true);
         },
         90, 0},
        {"hidden", 1280, 800,
         [&] {
             p.ShowBanner(1, "ADMOB", false);
             p.SetBannerVisible(1, false);
         },
         0, 0},
        {"loaded but kept hidden", 1280, 800,
         [&] {
             p.RequestBanner(1, false);
             p.SetBannerVisible(1, false);
         },
         0, 0},
        {"hidden, then shown again", 1280, 800,
         [&] {
             p.ShowBanner(1, "UNITY", false);
             p.SetBannerVisible(1, false);
             p.ShowBanner(1, "UNITY", false);
         },
         0, 90},
        {"one at each edge", 1280, 800,
         [&] {
             p.ShowBanner(1, "ADMOB", true);
             p.RequestBanner(2, false);
         },
         90, 90},
        {"a narrow window's 320 x 50, scaled with the layer", 1024, 768,
         [&] { p.RequestBanner(1, false); }, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.SetWindowSize(c.width, c.height);
        Frame();
        c.steps();
        const app::AdCreatives::Strips strips = app::AdCreatives::BannerStrips();
        EXPECT_FLOAT_EQ(strips.top, c.top);
        EXPECT_FLOAT_EQ(strips.bottom, c.bottom);
        p.RemoveBanner(1);
        p.RemoveBanner(2);
        Frame();
    }
    Presenter::Install(nullptr);
}

}  // namespace
}  // namespace engine::testing
