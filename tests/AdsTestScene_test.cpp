// The ads test screen (--scene 6) on the real binary: each network's row asks
// that network alone for a banner, which comes with its title and goes
// again, and for a rewarded ad, which shows once loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/AdsRun.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::PixelAt;
using scenario::Rgba;

constexpr Rgba kBannerYellow{255, 204, 26, 255};
constexpr Rgba kRewardPink{255, 115, 153, 255};

// The longest row of banner yellow in the top 90 rows: the banner's strip.
int TopBannerRun(const engine::RgbaImage& image) {
    return scenario::LongestRun(image, kBannerYellow, 0, 90);
}

TEST(AdsTestScreen, EachNetworksRowLoadsItsBannerAndItsRewardedAd) {
    struct Case {
        const char* network;
        const char* row;  // its controls' ids: adstest.<row>.<action>
    };
    const Case cases[] = {{"ADMOB", "admob"}, {"APPLOVIN", "applovin"}, {"UNITY", "unity"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        testsupport::TempDir dir;
        const std::filesystem::path data = dir / "data";
        scenario::SeedAdsStore(data, 0.1f);
        const std::string row = std::string("tap @adstest.") + c.row + ".";
        const auto shot = [&](const char* name) {
            return (scenario::ScreenshotDir() /
                    (std::string("adstest_") + c.network + "_" + name + ".png"))
                .string();
        };
        std::ofstream(dir / "adstest.script")
            << "wait 60\n"
            << row << "load-banner\nwait 30\nscreenshot " << shot("banner") << "\n"
            << row << "destroy-banner\nwait 5\nscreenshot " << shot("destroyed") << "\n"
            << row << "load-reward\nwait 30\nscreenshot " << shot("rewarded") << "\nquit\n";
        const auto run = testsupport::RunProcess(
            {TINTWELL_APP_PATH, "--headless", "--scene", "6", "--data-dir", data.string(),
             "--script", (dir / "adstest.script").string()},
            {{"TINTWELL_ADS_DOCUMENT_URL", std::nullopt}, {"TINTWELL_NO_ADS", std::nullopt}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_GT(TopBannerRun(scenario::ReadScreenshot(shot("banner"))), 600)
            << "a 728 x 90 banner at the top";
        EXPECT_EQ(TopBannerRun(scenario::ReadScreenshot(shot("destroyed"))), 0);
        EXPECT_EQ(PixelAt(scenario::ReadScreenshot(shot("rewarded")), 640, 230), kRewardPink);
    }
}

}  // namespace
