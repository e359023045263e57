// The menu's banner under every pop-up: while a pop-up is up its backdrop
// covers the banner (dimmed) and takes a tap on it, which closes the pop-up;
// the banner takes no tap of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Png.h"
#include "engine/io/SettingsStore.h"
#include "tests/AdsRun.h"
#include "tests/Screenshots.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::PixelAt;
using scenario::Rgba;

constexpr Rgba kBannerYellow{255, 204, 26, 255};
constexpr int kBannerX = 300, kBannerY = 755;  // in the 728 x 90 strip, left of its label

// A document with a cross-promotion whose pictures the server has.
std::string Document(const testsupport::HttpsTestServer& server) {
    return R"({"Settings":{"CrossPromote":{"Version":1,"Title":"Tintwell Puzzles",
        "Message":"Jigsaws","Url":"market://details?id=com.plenkogames.puzzles","Icon":")" +
           server.Url("/icon.png") + R"(","Banner":")" + server.Url("/banner.png") +
           R"(","Time":30}}})";
}

TEST(BannerUnderPopUps, EachPopUpCoversTheBannerAndTakesItsTap) {
    struct Case {
        const char* name;
        std::string open;  // script lines that bring the pop-up up
        bool document;     // the cross-promotion comes with a document
    };
    const Case cases[] = {
        {"sound settings", "tap @menu.sound\n", false},
        {"grown-ups' gate", "tap @menu.rate\n", false},
        // The rating prompt comes on the second visit of the menu.
        {"rating prompt", "tap @menu.page.cat\nwait 150\ntap @paint.back\nwait 300\n", false},
        {"cross-promotion", "wait 200\n", true},
        {"grown-ups' corner", "tap @menu.grownups\nwait 5\ndrag @gate.hold @gate.hold 200\n",
         false},
    };
    testsupport::TempDir serverDir;
    const auto certificates = testsupport::TestCertificates::Make(serverDir.path(), "promo");
    testsupport::HttpsTestServer server(certificates.certFile, certificates.keyFile);
    ASSERT_TRUE(server.Listening());
    server.Serve("/ads.json", {200, Document(server)});
    server.Serve("/none.json", {200, "{}"});
    server.Serve("/icon.png", {200, scenario::SolidPng(128, 128, {40, 180, 90, 255})});
    server.Serve("/banner.png", {200, scenario::SolidPng(512, 192, {250, 140, 30, 255})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const std::filesystem::path data = dir / "data";
        scenario::SeedAdsStore(data, 0.1f, 2);
        std::string stem = std::string("banner_under_") + c.name;
        for (char& ch : stem)
            if (ch == ' ' || ch == '\'') ch = '_';
        const auto shot = [&](const char* name) {
            return (scenario::ScreenshotDir() / (stem + "_" + name + ".png")).string();
        };
        std::ofstream(dir / "popup.script")
            << "wait 80\nscreenshot " << shot("before") << "\n"
            << c.open << "wait 20\nscreenshot " << shot("open") << "\n"
            << "tap " << kBannerX << " " << kBannerY << "\nwait 20\nscreenshot " << shot("after")
            << "\nquit\n";
        const auto run = scenario::RunWithAds(data, dir / "popup.script",
                                              server.Url(c.document ? "/ads.json" : "/none.json"),
                                              certificates.caFile);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(PixelAt(scenario::ReadScreenshot(shot("before")), kBannerX, kBannerY),
                  kBannerYellow)
            << "the menu's banner";
        const Rgba covered = PixelAt(scenario::ReadScreenshot(shot("open")), kBannerX, kBannerY);
        EXPECT_LT(int(covered[0]) + covered[1] + covered[2], 255 + 204 + 26 - 60)
            << "dimmed under the pop-up's backdrop";
        EXPECT_EQ(PixelAt(scenario::ReadScreenshot(shot("after")), kBannerX, kBannerY),
                  kBannerYellow)
            << "the tap closed the pop-up: its backdrop took it";
    }
}

}  // namespace
