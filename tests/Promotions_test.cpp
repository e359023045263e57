// The publisher's own promotions as a family meets them: the configuration
// from a real HTTPS server on the loopback brings a cross-promotion and a
// list of image promotions; the pop-up comes a few seconds after the menu
// opens, its install button asks a grown-up first, and when no interstitial
// network can fill, the image promotion takes the screen with its count-down
// (on the first page: the document turns the built-in first-page rule off).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Png.h"
#include "engine/io/SettingsStore.h"
#include "tests/AdsRun.h"
#include "tests/Screenshots.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::PixelAt;
using scenario::Rgba;
using scenario::SolidPng;

// The pictures are served as one flat, opaque colour, so a single pixel compared for exact
// equality tells whether one of them is on the screen.
constexpr Rgba kBannerOrange{250, 140, 30, 255};
constexpr Rgba kIconGreen{40, 180, 90, 255};
constexpr Rgba kButtonBlue{51, 153, 255, 255};

// Both promotion blocks draw on the same server addresses, except that the second image promotion
// names /gone.png, a path the test never serves.
std::string Document(const testsupport::HttpsTestServer& server) {
    // The quotes round each address come from here, so the raw strings break off right after the
    // colon; quotes there as well would spoil the JSON.
    const auto url = [&](const char* path) { return "\"" + server.Url(path) + "\""; };
    return R"({"AdsManager":{"Admob":{"InterstitialId":"ca-app-pub-1111111111111111/1000000002"}},
     "Settings":{"Ads":{"TestAds":false,"SkipFirst":{"Interstitial":false}},
      "AdsPromote":{"Version":1,"Time":0,"UsePromote":true,"Ads":[
        {"Title":"Tintwell Puzzles","Icon":)" +
           url("/icon.png") + R"(,"Banner":)" + url("/banner.png") +
           R"(,"Url":"market://details?id=com.plenkogames.puzzles"},
        {"Title":"Tintwell Songs","Icon":)" +
           url("/gone.png") + R"(,"Banner":)" + url("/banner.png") +
           R"(,"Url":"https://example.invalid/songs"}]},
      "CrossPromote":{"Version":1,"Title":"Tintwell Puzzles","Message":"Jigsaws for little hands",
        "Url":"market://details?id=com.plenkogames.puzzles","Icon":)" +
           url("/icon.png") + R"(,"Banner":)" + url("/banner.png") + R"(,"Time":30}}})";
}

// One run of the app does everything: the server and the settings are prepared first, the script
// then drives the app and takes pictures, and the checks read those pictures and the saved
// settings after it has ended.
TEST(Promotions, PopUpThenGateThenTheImagePromotionWhenNoInterstitialFills) {
    testsupport::TempDir dir;
    const auto certificates = testsupport::TestCertificates::Make(dir.path(), "promo");
    testsupport::HttpsTestServer server(certificates.certFile, certificates.keyFile);
    ASSERT_TRUE(server.Listening());
    server.Serve("/ads.json", {200, Document(server)});
    server.Serve("/icon.png", {200, scenario::SolidPng(128, 128, kIconGreen)});
    server.Serve("/banner.png", {200, scenario::SolidPng(512, 192, kBannerOrange)});

    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(data);
    {
        // The block closes this store before the app opens the same file, and without Save the app
        // would start without these values.
        auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
        for (const char* network : {"ADMOB", "APPLOVIN", "UNITY"})
            store->SetString(std::string("Ads StandIn ") + network + " Interstitial", "nofill");
        store->SetFloat("Ads StandIn Latency", 0.1f);
        store->Save();
    }
    const std::filesystem::path shots = scenario::ScreenshotDir();
    // The script writes and the checks read through this one function, so a name such as "popup"
    // gives promo_popup.png on both sides.
    const auto shot = [&](const char* name) {
        return (shots / (std::string("promo_") + name + ".png")).string();
    };
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before the run starts. The pop-up has to appear between the first two pictures, that is
    // after wait 60 and within the 200 that follow. Escape leaves the gate unanswered, which
    // brings the menu back for the tap on the cat page.
    std::ofstream(dir / "promo.script")
        << "wait 60\nscreenshot " << shot("menu_before") << "\n"
        << "wait 200\nscreenshot " << shot("popup") << "\n"
        << "tap @promo.install\nwait 10\nscreenshot " << shot("gate") << "\n"
        << "key escape\nwait 10\nscreenshot " << shot("menu_after") << "\n"
        << "tap @menu.page.cat\nwait 120\nscreenshot " << shot("image_promotion") << "\n"
        << "wait 400\nscreenshot " << shot("image_promotion_close") << "\n"
        << "tap @promotion.close\nwait 150\nscreenshot " << shot("painting_after") << "\nquit\n";
    // No --size is passed, so the fixed pixel positions below hold only for the window size the
    // run gets by default.
    const auto run = scenario::RunWithAds(data, dir / "promo.script", server.Url("/ads.json"),
                                          certificates.caFile);
    // A failed run stops the test here, since its pictures and settings would prove nothing.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The log line is matched literally, tags included, so rewording it in the app breaks this
    // check.
    EXPECT_NE(run.err.find("<color=green> Loaded Icon Image </color>"), std::string::npos);

    const auto before = scenario::ReadScreenshot(shot("menu_before"));
    EXPECT_NE(PixelAt(before, 640, 250), kBannerOrange) << "not before a few seconds";
    const auto popup = scenario::ReadScreenshot(shot("popup"));
    EXPECT_EQ(PixelAt(popup, 640, 290), kBannerOrange) << "the pop-up's banner";
    const auto gate = scenario::ReadScreenshot(shot("gate"));
    // The same point was orange one picture earlier, so another colour here means that the banner
    // has gone.
    EXPECT_NE(PixelAt(gate, 640, 290), kBannerOrange) << "the pop-up made way for the gate";
    const auto after = scenario::ReadScreenshot(shot("menu_after"));
    EXPECT_NE(PixelAt(after, 640, 290), kBannerOrange);
    EXPECT_EQ(PixelAt(after, 1232, 756), kIconGreen) << "the icon button in the corner";

    const auto promotion = scenario::ReadScreenshot(shot("image_promotion"));
    EXPECT_EQ(PixelAt(promotion, 640, 300), kBannerOrange) << "the image promotion's banner";
    const auto closing = scenario::ReadScreenshot(shot("image_promotion_close"));
    // The button is looked for only in the second picture, 400 later in the script, to leave the
    // count-down time to end.
    EXPECT_EQ(PixelAt(closing, 996, 150), kButtonBlue) << "its close button after the count";
    const auto painting = scenario::ReadScreenshot(shot("painting_after"));
    EXPECT_NE(PixelAt(painting, 640, 300), kBannerOrange) << "closed";
    // Not orange alone would also pass on a blank or wrong screen; the paper colour shows that the
    // page itself is there.
    EXPECT_EQ(PixelAt(painting, 640, 300), scenario::kPaper) << "and the page opened after it";

    // Opened afresh after the app has exited, so the values are those it wrote to disk.
    auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
    // The press counts by itself: the script left the gate with Escape, and the value is still
    // expected, as the text "True".
    EXPECT_EQ(store->GetString("Click Ads Promote"), "True") << "install pressed for version 1";
    // Both items count, even the one whose icon is missing; the keys number them from 0, so the
    // second is AdsPromoteManager1.
    EXPECT_EQ(store->GetInt("Length in AdsPromote"), 2);
    EXPECT_EQ(store->GetString("Title Of AdsPromoteManager1"), "Tintwell Songs");
    EXPECT_EQ(store->GetString("Texture Icon Of AdsPromoteManager1"), "")
        << "the second item's icon did not download";
    EXPECT_NE(store->GetString("Texture Banner Of AdsPromoteManager0"), "");
}

}  // namespace
