// The menu moves for the ad banner once, on the real binary: not when a
// banner is asked for and every network fails to fill it, and not back and
// forth when the menu is left and opened again once one has shown.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/SettingsStore.h"
#include "engine/render/Color32.h"
#include "engine/ui/Theme.h"
#include "tests/AdsRun.h"
#include "tests/AppScript.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

constexpr scenario::Rgba kBannerYellow{255, 204, 26, 255};

// A document without test ads, so that the banner's outcome is the stand-ins'
// setting (test units always fill), served by a loopback HTTPS server.
class BannerRun {
public:
    BannerRun()
        : certificates_(testsupport::TestCertificates::Make(dir_.path(), "strip")),
          server_(certificates_.certFile, certificates_.keyFile) {
        server_.Serve(
            "/ads.json",
            {200, R"({"AdsManager":{"Admob":{"BannerId":"ca-app-pub-1111111111111111/1000000001"}},
                               "Settings":{"Ads":{"TestAds":false}}})"});
    }
    testsupport::ProcessResult Run(const char* outcome, const std::string& script) {
        EXPECT_TRUE(server_.Listening());
        const std::filesystem::path data = dir_ / "data";
        std::filesystem::remove_all(data);
        scenario::SeedAdsStore(data, 0.6f, 0, [outcome](engine::SettingsStore& s) {
            for (const char* network : {"ADMOB", "APPLOVIN", "UNITY"})
                s.SetString(std::string("Ads StandIn ") + network + " Banner", outcome);
        });
        std::ofstream(dir_ / "strip.script") << script;
        return scenario::RunWithAds(data, dir_ / "strip.script", server_.Url("/ads.json"),
                                    certificates_.caFile);
    }

private:
    testsupport::TempDir dir_;
    testsupport::TestCertificates certificates_;
    testsupport::HttpsTestServer server_;
};

// The rows above `bottom` (pixels from the top) are the same in both.
bool SameAbove(const engine::RgbaImage& a, const engine::RgbaImage& b, int bottom) {
    if (a.width != b.width || a.height != b.height) return false;
    const size_t bytes = size_t(bottom) * size_t(a.width) * 4;
    return std::equal(a.pixels.begin(), a.pixels.begin() + bytes, b.pixels.begin());
}

TEST(BannerStrip, ABannerThatNoNetworkFillsMovesNothing) {
    BannerRun banner;
    // Asked for once the networks are up; the three fail 0.6 s apart.
    std::string script = "wait 3\n" + scenario::Screenshot("strip_start.png");
    for (int i = 1; i <= 4; ++i)
        script += "wait 30\n" + scenario::Screenshot("strip_asked_" + std::to_string(i) + ".png");
    script += "wait 300\n" + scenario::Screenshot("strip_failed.png") + "quit\n";
    const auto run = banner.Run("nofill", script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto start = scenario::Shot("strip_start.png");
    // Above the bottom margin, where the ads' spinner turns.
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(
            SameAbove(start, scenario::Shot("strip_asked_" + std::to_string(i) + ".png"), 760))
            << "while it loads, " << i * 0.5 << " s in";
    const auto failed = scenario::Shot("strip_failed.png");
    EXPECT_TRUE(SameAbove(start, failed, 760)) << "after every network failed";
    EXPECT_NE(scenario::PixelAt(failed, 400, 760), kBannerYellow);
}

TEST(BannerStrip, OnceABannerShowedTheMenuOpensAboveItsStrip) {
    BannerRun banner;
    // F1 and F10 (debug builds) open the painting screen and the menu again.
    const auto run = banner.Run("fill", "wait 120\n" + scenario::Screenshot("strip_banner.png") +
                                            "key f1\nwait 30\nkey f10\nwait 2\n" +
                                            scenario::Screenshot("strip_back.png") + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto up = scenario::Shot("strip_banner.png");
    EXPECT_EQ(scenario::PixelAt(up, 400, 760), kBannerYellow) << "a 728 x 90 banner";
    // The menu above the strip lies where it lay with the banner up.
    EXPECT_TRUE(SameAbove(up, scenario::Shot("strip_back.png"), 800 - 90));
}

// With a store that cannot be opened (a folder in its place) the menu tells
// the grown-up so above the ad banner's strip, not under the banner.
TEST(BannerStrip, TheStoreBannerLiesAboveTheAdBanner) {
    const engine::Color32 danger = engine::ToColor32(engine::Theme::Current().danger);
    const scenario::Rgba badge{danger.r, danger.g, danger.b, danger.a};
    const struct {
        int width, height, strip, banner;  // the banner's strip and width in pixels
    } cases[] = {{1280, 800, 90, 728}, {800, 1280, 50, 320}};
    for (const auto& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(size);
        scenario::AppRun run;
        std::filesystem::create_directories(run.data() / engine::kSettingsFileName);
        const std::string shot = "strip_store_banner_" + size + ".png";
        std::ofstream(run.dir / "store.script") << "wait 120\n"
                                                << scenario::Screenshot(shot) << "quit\n";
        // The built-in configuration: test ads, which always fill.
        run.result = testsupport::RunProcess(
            {TINTWELL_APP_PATH, "--headless", "--size", size, "--data-dir", run.data().string(),
             "--script", (run.dir / "store.script").string()},
            {{"TINTWELL_ADS_DOCUMENT_URL", "https://127.0.0.1:1/ads.json"},
             {"TINTWELL_NO_ADS", std::nullopt}});
        EXPECT_EQ(run.result.exitCode, 1) << "the store took nothing: " << run.result.err;
        const engine::RgbaImage menu = scenario::Shot(shot);
        EXPECT_EQ(scenario::PixelAt(menu, (c.width - c.banner) / 2 + 20, c.height - c.strip / 2),
                  kBannerYellow)
            << "the ad banner, left of its label";
        // The banner's red badge, found in the lower half of the screen.
        int lowest = -1;
        for (int y = c.height / 2; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (scenario::PixelAt(menu, x, y) == badge) lowest = y;
        ASSERT_GE(lowest, 0) << "the store banner shows";
        EXPECT_LT(lowest, c.height - c.strip) << "above the ad strip";
    }
}

}  // namespace
