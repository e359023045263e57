// The ads as a person meets them in the EEA: the consent form first, then a
// banner in the menu, no interstitial on the first page of the run, an
// interstitial test ad while the second page opens, its close button after a
// few seconds, and a painting screen that still paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "artwork/StarPreview.h"
#include "engine/io/SettingsStore.h"
#include "tests/AdsRun.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::PixelAt;
using scenario::Rgba;

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBannerYellow{255, 204, 26, 255};
constexpr Rgba kAdBlue{51, 153, 255, 255};

TEST(AdsFlow, ConsentThenBannerThenOnTheSecondPageAnInterstitialThatClosesAndThePageStillPaints) {
    testsupport::TempDir dir;
    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(data);
    {
        auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
        store->SetInt("Consent Debug Geography", 1);  // try the EEA path
        store->SetFloat("Ads StandIn Latency", 0.1f);
        store->SetInt(kStarPreviewDoneKey, 1);  // no rating prompt on the way back
        store->Save();
    }
    const std::filesystem::path shots = scenario::ScreenshotDir();
    const auto shot = [&](const char* name) {
        return (shots / (std::string("ads_") + name + ".png")).string();
    };
    const std::filesystem::path script = dir / "ads.script";
    std::ofstream(script) << "wait 20\nscreenshot " << shot("consent_form") << "\n"
                          << "tap @consent.accept\n"
                          << "wait 60\nscreenshot " << shot("menu_banner") << "\n"
                          << "tap @menu.page.cat\n"  // the first page
                          << "wait 150\nscreenshot " << shot("first_page") << "\n"
                          << "tap @paint.back\nwait 150\n"  // back to the menu
                          << "tap @menu.page.cat\n"         // the same page again
                          << "wait 60\nscreenshot " << shot("interstitial") << "\n"
                          << "wait 200\nscreenshot " << shot("interstitial_close") << "\n"
                          << "tap @ad.close\n"
                          << "wait 30\n"
                          << "drag 250 450 320 450 10\n"
                          << "wait 5\nscreenshot " << shot("painting_after_ad") << "\nquit\n";
    auto run = testsupport::RunProcess(
        {TINTWELL_APP_PATH, "--headless", "--data-dir", data.string(), "--script", script.string()},
        {{"TINTWELL_ADS_DOCUMENT_URL", "https://127.0.0.1:1/ads.json"},
         {"TINTWELL_NO_ADS", std::nullopt}});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto form = scenario::ReadScreenshot(shot("consent_form"));
    EXPECT_EQ(PixelAt(form, 640, 150), kWhite) << "the form's card";
    EXPECT_EQ(PixelAt(form, 760, 482), kAdBlue) << "its accept button";

    const auto menu = scenario::ReadScreenshot(shot("menu_banner"));
    EXPECT_EQ(PixelAt(menu, 400, 760), kBannerYellow) << "a 728 x 90 banner at the bottom";

    const auto first = scenario::ReadScreenshot(shot("first_page"));
    EXPECT_EQ(PixelAt(first, 640, 230), scenario::kPaper) << "the first page, no ad over it";
    EXPECT_NE(run.err.find("No interstitial on the first page of the run"), std::string::npos);

    const auto ad = scenario::ReadScreenshot(shot("interstitial"));
    EXPECT_EQ(PixelAt(ad, 640, 230), kAdBlue) << "the full-screen test creative";
    EXPECT_NE(PixelAt(ad, 1216, 64), kAdBlue) << "no close button yet";
    const auto closing = scenario::ReadScreenshot(shot("interstitial_close"));
    EXPECT_EQ(PixelAt(closing, 1200, 40), kAdBlue) << "the close button after the wait";

    const auto paint = scenario::ReadScreenshot(shot("painting_after_ad"));
    const Rgba stroke = PixelAt(paint, 285, 450);
    EXPECT_GT(stroke[0], 200);
    EXPECT_LT(stroke[1], 80) << "a red stroke on the page after the ad";
    EXPECT_NE(PixelAt(paint, 640, 230), kAdBlue) << "the ad is gone";
    EXPECT_NE(PixelAt(paint, 400, 760), kBannerYellow) << "the menu's banner stayed behind";

    auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
    EXPECT_EQ(store->GetInt("IABTCF_gdprApplies", -1), 1);
    EXPECT_EQ(store->GetString("IABTCF_PurposeConsents"), "1111111111");
    EXPECT_EQ(store->GetString("IABTCF_gdprApplies", "none"), "none") << "stored as a number";
    EXPECT_NE(run.err.find("Initialize ADMOB"), std::string::npos);
}

// Outside the EEA no form comes first: the menu asks for its banner at once
// (on the built-in values: the shipped account names no document) and lays
// itself out above the strip the banner takes, at every window shape.
TEST(AdsFlow, TheMenuKeepsClearOfItsBannerAtEveryWindowShape) {
    struct Case {
        int width, height;
        float bannerWidth, bannerHeight;  // units of the creatives' layer
    };
    const Case cases[] = {
        {1280, 800, 728, 90},
        {1280, 720, 728, 90},
        {1024, 768, 320, 50},
        {800, 1280, 320, 50},
    };
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(size);
        testsupport::TempDir dir;
        const std::filesystem::path data = dir / "data";
        std::filesystem::create_directories(data);
        {
            auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
            store->SetInt("Consent Debug Geography", 2);
            store->SetFloat("Ads StandIn Latency", 0.1f);
            store->Save();
        }
        const std::filesystem::path shot =
            scenario::ScreenshotDir() / ("ads_menu_banner_" + size + ".png");
        std::filesystem::remove(shot);
        std::ofstream(dir / "banner.script")
            << "wait 80\nscreenshot " << shot.string() << "\nquit\n";
        auto run = testsupport::RunProcess(
            {TINTWELL_APP_PATH, "--headless", "--size", size, "--data-dir", data.string(),
             "--script", (dir / "banner.script").string()},
            {{"TINTWELL_ADS_DOCUMENT_URL", std::nullopt}, {"TINTWELL_NO_ADS", std::nullopt}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The shipped account names no document: nothing is fetched.
        EXPECT_NE(run.err.find("No ad configuration address (documentUrl in ads/account.json): "
                               "the ads start on their built-in values"),
                  std::string::npos);
        EXPECT_EQ(run.err.find("[ Json Server ] Error"), std::string::npos);
        const engine::RgbaImage menu = scenario::ReadScreenshot(shot);
        ASSERT_EQ(menu.width, c.width);

        // The creatives' layer scales as the screens' controls do.
        const float w = float(c.width), h = float(c.height);
        const float scale = h > w ? std::min(w / 720, h / 1280) : std::min(w / 1280, h / 720);
        const int bannerLeft = int(std::floor((c.width - c.bannerWidth * scale) / 2)) - 1;
        const int bannerRight = int(std::ceil((c.width + c.bannerWidth * scale) / 2)) + 1;
        const int stripTop = int(std::ceil(c.height - c.bannerHeight * scale));
        EXPECT_EQ(PixelAt(menu, bannerLeft + 8, (stripTop + c.height) / 2), kBannerYellow)
            << "the banner's frame";
        int menuInStrip = 0, menuAboveStrip = 0;
        for (int y = stripTop; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if ((x < bannerLeft || x > bannerRight) && PixelAt(menu, x, y) != scenario::kCream)
                    ++menuInStrip;
        for (int y = stripTop - 40; y < stripTop; ++y)
            for (int x = 0; x < c.width; ++x)
                menuAboveStrip += PixelAt(menu, x, y) != scenario::kCream;
        EXPECT_EQ(menuInStrip, 0) << "nothing of the menu beside the banner";
        EXPECT_GT(menuAboveStrip, 0) << "the menu reaches down to the banner";
    }
}

// On the shipped values the pause between interstitials runs from the close
// of the last ad shown: the skipped first page starts none, so the second
// page, seconds later, shows its ad, and the third, just after, does not.
TEST(AdsFlow, TheFirstPageSkipsItsAdWithoutStartingThePauseWhichTheSecondPagesAdStarts) {
    testsupport::TempDir dir;
    const std::filesystem::path data = dir / "data";
    // Outside the EEA (no form first), and no rating prompt on the way back.
    scenario::SeedAdsStore(data, 0.1f, 2,
                           [](engine::SettingsStore& s) { s.SetInt(kStarPreviewDoneKey, 1); });
    const auto shot = [](const std::string& name) {
        return (scenario::ScreenshotDir() / ("ads_pause_" + name + ".png")).string();
    };
    // Each page is looked at once its loading bar is past (where the ad would
    // come) and again a few seconds on.
    std::ofstream(dir / "pause.script")
        << "wait 30\n"
        << "tap @menu.page.cat\nwait 60\nscreenshot " << shot("page1") << "\n"
        << "wait 200\nscreenshot " << shot("page1_later") << "\n"
        << "tap @paint.back\nwait 150\n"
        << "tap @menu.page.car\nwait 60\nscreenshot " << shot("page2") << "\n"
        << "wait 200\ntap @ad.close\nwait 30\n"
        << "tap @paint.back\nwait 150\n"
        << "tap @menu.page.fish\nwait 60\nscreenshot " << shot("page3") << "\n"
        << "wait 200\nscreenshot " << shot("page3_later") << "\nquit\n";
    auto run = testsupport::RunProcess(
        {TINTWELL_APP_PATH, "--headless", "--data-dir", data.string(), "--script",
         (dir / "pause.script").string()},
        {{"TINTWELL_ADS_DOCUMENT_URL", std::nullopt}, {"TINTWELL_NO_ADS", std::nullopt}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("No interstitial on the first page of the run"), std::string::npos);

    // The test creative: a blue card from (260, 180) to (1020, 620); the
    // loading bar, the same blue, is a strip at y 420 to 460.
    const struct {
        const char* screenshot;
        bool ad;
    } cases[] = {
        {"page1", false}, {"page1_later", false}, {"page2", true},
        {"page3", false}, {"page3_later", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenshot);
        const engine::RgbaImage screen = scenario::ReadScreenshot(shot(c.screenshot));
        EXPECT_EQ(PixelAt(screen, 640, 230) == kAdBlue && PixelAt(screen, 300, 580) == kAdBlue,
                  c.ad);
    }
    auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
    EXPECT_EQ(store->GetString("Insterstitial Ads ManagerstartTime"), "True")
        << "the second page's ad started the pause";
}

}  // namespace
