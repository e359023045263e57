/*
 * Checks the strip heights that BannerStrips() reports after short runs of banner calls. Each case
 * installs the creatives afresh, sizes the window, runs its steps through the ads::CreativeDisplay
 * interface and compares the result in pixels. The creatives object is shared by all cases, so
 * each one clears its banners before the next.
 */
#include "app/ads/AdCreatives.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

using Presenter = ads::CreativeDisplay;

// A strip is kept clear once a banner has shown at its edge, and then for the
// rest of the run: a banner asked for that fails, or one hidden or removed,
// moves nothing.
TEST_F(UiTestScene, ABannerKeepsItsStripFromItsFirstShowForTheRun) {
    struct Case {
        const char* name;
        int width, height;
        std::function<void(Presenter&)> steps;
        // Expected window pixels. At 1280 x 800 the layer's scale is min(1280/1280, 800/720) = 1,
        // so 90 units stay 90; at 1024 x 768 it is min(0.8, 1.07) = 0.8, so 50 become 40.
        float top, bottom;
    };
    const Case cases[] = {
        {"nothing asked", 1280, 800, [](Presenter&) {}, 0, 0},
        {"a bottom banner loading", 1280, 800, [](Presenter& p) { p.RequestBanner(1, false); }, 0,
         0},
        {"its load failed", 1280, 800,
         [](Presenter& p) {
             p.RequestBanner(1, false);
             p.RemoveBanner(1);
         },
         0, 0},
        {"a top banner up", 1280, 800,
         [](Presenter& p) {
             p.RequestBanner(1, true);
             p.ShowBanner(1, "ADMOB", true);
         },
         90, 0},
        {"up, then hidden", 1280, 800,
         [](Presenter& p) {
             p.ShowBanner(1, "ADMOB", false);
             p.SetBannerVisible(1, false);
         },
         0, 90},
        {"up, then removed, then asked for again", 1280, 800,
         [](Presenter& p) {
             p.ShowBanner(1, "UNITY", false);
             p.RemoveBanner(1);
             p.RequestBanner(2, false);
         },
         0, 90},
        {"one at each edge", 1280, 800,
         [](Presenter& p) {
             p.ShowBanner(1, "ADMOB", true);
             p.ShowBanner(2, "ADMOB", false);
         },
         90, 90},
        {"a narrow window's 320 x 50, scaled with the layer", 1024, 768,
         [](Presenter& p) { p.ShowBanner(1, "ADMOB", false); }, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::AdCreatives::Install();  // a new run
        Presenter& p = *Presenter::Current();
        engine.SetWindowSize(c.width, c.height);
        // Lets the canvas take up the new window size before its scale is read.
        Frame();
        c.steps(p);
        const app::AdCreatives::Strips strips = app::AdCreatives::BannerStrips();
        EXPECT_FLOAT_EQ(strips.top, c.top);
        EXPECT_FLOAT_EQ(strips.bottom, c.bottom);
        // Install() doesn't drop banners. A leftover entry 1 would keep its 728 x 90 size and
        // spoil the narrow case.
        p.RemoveBanner(1);
        p.RemoveBanner(2);
        Frame();
    }
    // Later tests shouldn't find these creatives still installed.
    Presenter::Install(nullptr);
}

}  // namespace
}  // namespace engine::testing
