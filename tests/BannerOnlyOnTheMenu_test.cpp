// The menu's banner and the screens after it: a banner asked for on the menu
// that is still loading, or arrives, once a page has been tapped is destroyed
// at once, on each network and at any network speed, so that no banner pixel
// reaches the loading screen, the painting screen or a saved picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "artwork/StarPreview.h"
#include "engine/io/SettingsStore.h"
#include "standins/services/DesktopGallerySaver.h"
#include "tests/AdsRun.h"
#include "tests/Screenshots.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::PixelAt;
using scenario::Rgba;

constexpr Rgba kBannerYellow{255, 204, 26, 255};
const char* const kNetworks[] = {"ADMOB", "APPLOVIN", "UNITY"};

// The longest row of banner yellow: a banner is a strip of it hundreds of
// pixels wide, the palette's yellow swatch about a hundred.
int LongestBannerRun(const engine::RgbaImage& image) {
    return scenario::LongestRun(image, kBannerYellow);
}

std::filesystem::path OnlyFileIn(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) return entry.path();
    return {};
}

struct RaceCase {
    const char* network;  // the network of every banner step
    float latency;        // the stand-ins' longest answer, seconds
};

// Every banner step on the case's network; every interstitial step on one
// that does not fill, so that nothing covers the page (the published AdMob
// test units always fill).
std::string Document(const std::string& network) {
    const auto steps = [](const std::string& n) {
        return R"({"First":")" + n + R"(","Backup1":")" + n + R"(","Backup2":")" + n + R"("})";
    };
    return R"({"Settings":{"Ads":{"Banner":)" + steps(network) + R"(,"Interstitial":)" +
           steps("APPLOVIN") + "}}}";
}

std::string Name(const testing::TestParamInfo<RaceCase>& info) {
    return std::string(info.param.network) + "_" + std::to_string(int(info.param.latency * 100)) +
           "cs";
}

class BannerRace : public testing::TestWithParam<RaceCase> {};

TEST_P(BannerRace, ABannerAskedForOnTheMenuNeverReachesTheScreensAfterIt) {
    const RaceCase c = GetParam();
    testsupport::TempDir serverDir;
    const auto certificates = testsupport::TestCertificates::Make(serverDir.path(), "ads");
    testsupport::HttpsTestServer server(certificates.certFile, certificates.keyFile);
    ASSERT_TRUE(server.Listening());
    server.Serve("/ads.json", {200, Document(c.network)});
    for (int tapFrame : {1, 20, 60, 90}) {
        SCOPED_TRACE("page tapped at frame " + std::to_string(tapFrame));
        testsupport::TempDir dir;
        const std::filesystem::path data = dir / "data";
        // Outside the EEA: no form, the banner is asked for at once.
        scenario::SeedAdsStore(data, c.latency, 2, [](engine::SettingsStore& store) {
            store.SetString("Ads StandIn APPLOVIN Interstitial", "nofill");
            store.SetInt(platform::kGalleryPermissionKey, 1);
            store.SetInt(kStarPreviewDoneKey, 1);
        });
        const std::string stem = std::string("banner_race_") + c.network + "_" +
                                 std::to_string(int(c.latency * 100)) + "cs_frame" +
                                 std::to_string(tapFrame);
        const std::filesystem::path loading = scenario::ScreenshotDir() / (stem + "_loading.png");
        const std::filesystem::path painting = scenario::ScreenshotDir() / (stem + "_painting.png");
        // Past every answer: three networks' starts and a banner at the last backup.
        const int settle = int(c.latency * 60 * 5) + 120;
        std::ofstream(dir / "race.script")
            << "wait " << tapFrame << "\ntap @menu.page.cat\n"
            << "wait 20\nscreenshot " << loading.string() << "\n"
            << "wait " << settle << "\nscreenshot " << painting.string() << "\n"
            << "tap @paint.save\nwait 40\nquit\n";
        const auto run = scenario::RunWithAds(data, dir / "race.script", server.Url("/ads.json"),
                                              certificates.caFile);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("Initialize ADMOB"), std::string::npos) << "the ads ran";

        EXPECT_LT(LongestBannerRun(scenario::ReadScreenshot(loading)), 300) << "loading screen";
        const engine::RgbaImage screen = scenario::ReadScreenshot(painting);
        EXPECT_EQ(PixelAt(screen, 640, 400), scenario::kPaper) << "the painting screen is up";
        EXPECT_LT(LongestBannerRun(screen), 300) << "painting screen";
        const std::filesystem::path saved = OnlyFileIn(data / "Pictures" / "MyPictures");
        ASSERT_FALSE(saved.empty()) << "the picture was saved";
        EXPECT_LT(LongestBannerRun(scenario::ReadScreenshot(saved)), 300) << "the saved picture";
    }
}

INSTANTIATE_TEST_SUITE_P(EachNetworkAndSpeed, BannerRace, testing::ValuesIn([] {
                             std::vector<RaceCase> cases;
                             for (const char* n : kNetworks)
                                 for (float latency : {0.05f, 0.3f, 1.0f, 3.0f})
                                     cases.push_back({n, latency});
                             return cases;
                         }()),
                         Name);

}  // namespace
