// One pop-up at a time on the real binary, at four window shapes: on the
// second visit of the menu the rating prompt comes first (half a second in)
// and the cross-promotion, due three seconds in, waits behind it; closing the
// rating prompt with its X lets the pop-up through, and counts as "Later": on
// the next visit neither comes back (the pop-up's interval runs).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/io/SettingsStore.h"
#include "tests/AdsRun.h"
#include "tests/Screenshots.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::PixelAt;
using scenario::Rgba;

constexpr Rgba kBannerOrange{250, 140, 30, 255};
constexpr Rgba kButtonBlue{51, 153, 255, 255};

struct Shape {
    int width, height;
};

// A point of a pop-up's card in window pixels from the top left, given in
// units from the window's middle (y up): the pop-ups of 760 units wide scale
// to hold 1280 x 720 units held wide and 824 x 1465 upright.
struct PopUpPoint {
    float dx, dy;
    std::pair<int, int> On(const Shape& s) const {
        const float w = float(s.width), h = float(s.height);
        const float scale =
            h > w ? std::min(w / 824, h / (824.0f * 16 / 9)) : std::min(w / 1280, h / 720);
        return {int(std::lround(w / 2 + dx * scale)), int(std::lround(h / 2 - dy * scale))};
    }
};
constexpr PopUpPoint kRatingLater{-318, -140}, kPopUpBanner{0, 58};

std::string Document(const testsupport::HttpsTestServer& server) {
    return R"({"Settings":{"Ads":{"TestAds":false},
      "CrossPromote":{"Version":1,"Title":"Tintwell Puzzles","Message":"Jigsaws for little hands",
        "Url":"market://details?id=com.plenkogames.puzzles","Icon":")" +
           server.Url("/icon.png") + R"(","Banner":")" + server.Url("/banner.png") +
           R"(","Time":30}}})";
}

TEST(PopUpQueue, TheRatingPromptFirstThenThePopUpAndTheXIsLater) {
    testsupport::TempDir dir;
    const auto certificates = testsupport::TestCertificates::Make(dir.path(), "queue");
    testsupport::HttpsTestServer server(certificates.certFile, certificates.keyFile);
    ASSERT_TRUE(server.Listening());
    server.Serve("/ads.json", {200, Document(server)});
    server.Serve("/icon.png", {200, scenario::SolidPng(128, 128, {40, 180, 90, 255})});
    server.Serve("/banner.png", {200, scenario::SolidPng(512, 192, kBannerOrange)});

    for (const Shape shape :
         {Shape{1280, 800}, Shape{1280, 720}, Shape{1024, 768}, Shape{800, 1280}}) {
        const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        SCOPED_TRACE(size);
        const std::filesystem::path data = dir / ("data_" + size);
        scenario::SeedAdsStore(data, 0.1f);
        const auto shot = [&](const char* name) {
            return (scenario::ScreenshotDir() /
                    ("queue_" + std::string(name) + "_" + size + ".png"))
                .string();
        };
        // F1 and F10 (debug builds) open the painting screen and the menu.
        const std::string visitAgain = "key f1\nwait 30\nkey f10\n";
        std::ofstream(dir / "queue.script")
            << "wait 60\n"  // the pictures come; leave before the pop-up is due
            << visitAgain << "wait 240\nscreenshot " << shot("rating") << "\n"
            << "tap @dialog.close\nwait 5\nscreenshot " << shot("popup") << "\n"
            << "tap @dialog.close\nwait 5\n"
            << visitAgain << "wait 240\nscreenshot " << shot("after") << "\nquit\n";
        const auto run = scenario::RunWithAds(data, dir / "queue.script", server.Url("/ads.json"),
                                              certificates.caFile, {"--size", size});
        ASSERT_EQ(run.exitCode, 0) << run.err;

        const auto at = [&](const engine::RgbaImage& image, PopUpPoint p) {
            const auto [x, y] = p.On(shape);
            return PixelAt(image, x, y);
        };
        const auto rating = scenario::ReadScreenshot(shot("rating"));
        EXPECT_EQ(at(rating, kRatingLater), kButtonBlue) << "the rating prompt's Later";
        EXPECT_NE(at(rating, kPopUpBanner), kBannerOrange) << "the pop-up waits";
        const auto popup = scenario::ReadScreenshot(shot("popup"));
        EXPECT_EQ(at(popup, kPopUpBanner), kBannerOrange) << "the pop-up, once the prompt closed";
        const auto after = scenario::ReadScreenshot(shot("after"));
        EXPECT_NE(at(after, kRatingLater), kButtonBlue) << "the X was Later";
        EXPECT_NE(at(after, kPopUpBanner), kBannerOrange) << "the pop-up's interval runs";
    }
}

}  // namespace
