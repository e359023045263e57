// Every way out of the app on the real binary waits for a grown-up: the
// button asks the parental gate, nothing leaves while the gate is asked or
// dropped, and a three-second hold of one finger that stays on the button
// lets exactly one request through. A stand-in xdg-open records what leaves.
#include <gtest/gtest.h>

#include "engine/io/SettingsStore.h"
#include "tests/AdsRun.h"
#include "tests/AppScript.h"
#include "tests/OpenedOutside.h"
#include "testsupport/HttpsTestServer.h"

namespace {

using scenario::AppRun;
using scenario::OpenedOutside;

constexpr const char* kStorePage =
    "https://play.google.com/store/apps/details?id=com.plenkogames.tintwellpaint";

// The gate's hold button at 1280 x 800 (for one finger's own down, move and
// up), and a point on its backdrop.
constexpr const char* kHold = "640 514";
constexpr const char* kBackdrop = "640 700";

const char* const kRateButton = "wait 5\ntap @menu.rate\nwait 5\n";
// A drawing slot with a stroke, then the share button and its dialog.
const char* const kShareDialog =
    "wait 2\ntap @menu.drawing\nwait 3\ntap @menu.slot.0\nwait 90\n"
    "drag 500 300 800 500 10\nwait 2\ntap @paint.share\nwait 60\n";

std::string HoldGate() {
    return std::string("down 0 ") + kHold + "\nwait 190\nup 0 " + kHold + "\nwait 60\n";
}

TEST(WaysOut, EachAsksTheGateAndOpensOnlyAfterTheHold) {
    const struct {
        const char* name;
        std::string screen;  // the script up to the screen with the way out
        std::string button;  // its tap
        bool folder;         // opens the shared picture's folder, else the store page
    } cases[] = {
        {"rate", "", kRateButton, false},
        {"share_folder", kShareDialog, "tap @share.open-folder\nwait 5\n", true},
        {"share_link", kShareDialog, "tap @share.open-link\nwait 5\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedOutside opened;
        AppRun run;
        // Asked and dropped (Escape), asked and tapped, then asked and held.
        RunApp(run,
               c.screen + c.button +
                   scenario::Screenshot(std::string("ways_out_gate_") + c.name + ".png") +
                   "key escape\nwait 5\n" + c.button + "tap @gate.hold\nwait 200\n" +
                   "key escape\nwait 5\n" + c.button + HoldGate() + "quit\n",
               {}, opened.Environment());
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        const std::string expected =
            c.folder ? (run.data() / "cache").string() : std::string(kStorePage);
        EXPECT_EQ(opened.Calls(1), std::vector<std::string>{expected});
    }
}

TEST(WaysOut, TheHoldCountsOnlyWhileOneFingerStaysOnTheButton) {
    const struct {
        const char* name;
        std::string broken;  // a hold of 4 s or more that must not pass
    } cases[] = {
        {"slid off onto the backdrop", std::string("down 0 ") + kHold + "\nwait 60\nmove 0 " +
                                           kBackdrop + "\nwait 240\nup 0 " + kBackdrop + "\n"},
        {"slid off and back on", std::string("down 0 ") + kHold +
                                     "\nwait 60\nmove 0 640 300\nwait 10\nmove 0 " + kHold +
                                     "\nwait 240\nup 0 " + kHold + "\n"},
        {"a second finger beside the button",
         std::string("down 0 ") + kHold +
             "\nwait 60\ndown 1 300 514\nwait 10\nup 1 300 514\nwait 240\nup 0 " + kHold + "\n"},
        {"a second finger on the button",
         std::string("down 0 ") + kHold +
             "\nwait 60\ndown 1 800 514\nwait 10\nup 1 800 514\nwait 240\nup 0 " + kHold + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedOutside opened;
        AppRun run;
        RunApp(run,
               std::string(kRateButton) + c.broken + "wait 30\n" +
                   scenario::Screenshot("ways_out_gate_still_asking.png") + HoldGate() + "quit\n",
               {}, opened.Environment());
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        // Nothing while the hold was broken; the fresh hold after it opens once.
        EXPECT_EQ(opened.Calls(1), std::vector<std::string>{kStorePage});
        const engine::RgbaImage asking = scenario::Shot("ways_out_gate_still_asking.png");
        EXPECT_EQ(scenario::PixelAt(asking, 1005, 400), scenario::kCream) << "the gate's card";
    }
}

// The publisher's promotions: the pop-up's Get it, the image promotion's
// icon and Get it (when no interstitial fills), the more apps button.
TEST(WaysOut, EachPromotionAsksTheGateAndOpensItsLinkAfterTheHold) {
    testsupport::TempDir dir;
    const auto certificates = testsupport::TestCertificates::Make(dir.path(), "ways");
    testsupport::HttpsTestServer server(certificates.certFile, certificates.keyFile);
    ASSERT_TRUE(server.Listening());
    const auto url = [&](const char* path) { return "\"" + server.Url(path) + "\""; };
    server.Serve(
        "/ads.json",
        {200,
         R"({"AdsManager":{"Admob":{"InterstitialId":"ca-app-pub-1111111111111111/1000000002"}},
     "Settings":{"Ads":{"TestAds":false,"SkipFirst":{"Interstitial":false}},
      "AdsPromote":{"Version":1,"Time":0,"UsePromote":true,"Ads":[
        {"Title":"Tintwell Songs","Icon":)" +
             url("/icon.png") + R"(,"Banner":)" + url("/banner.png") +
             R"(,"Url":"https://example.org/songs"}]},
      "CrossPromote":{"Version":1,"Title":"Tintwell Puzzles","Message":"Jigsaws",
        "Url":"market://details?id=com.plenkogames.puzzles","Icon":)" +
             url("/icon.png") + R"(,"Banner":)" + url("/banner.png") + R"(,"Time":30}}})"});
    server.Serve("/icon.png", {200, scenario::SolidPng(128, 128, {40, 180, 90, 255})});
    server.Serve("/banner.png", {200, scenario::SolidPng(512, 192, {250, 140, 30, 255})});

    // The first page opens through the loading screen, whose interstitial
    // (the document asks for one on the first page too) no network fills:
    // the image promotion shows.
    const std::string imagePromotion = "wait 60\ntap @menu.page.cat\nwait 150\n";
    const struct {
        const char* name;
        std::string toButton;  // the script up to the tap on the way out
        const char* opened;
    } cases[] = {
        {"popup_get_it", "wait 220\ntap @promo.install\n",
         "market://details?id=com.plenkogames.puzzles"},
        {"promotion_icon", imagePromotion + "tap @promotion.icon\n", "https://example.org/songs"},
        {"promotion_get_it", imagePromotion + "tap @promotion.install\n",
         "https://example.org/songs"},
        {"more_apps", "wait 60\ntap @promo.more-apps\n", "https://example.org/more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedOutside opened;
        AppRun run;
        scenario::SeedAdsStore(run.data(), 0.1f, 0, [](engine::SettingsStore& s) {
            for (const char* network : {"ADMOB", "APPLOVIN", "UNITY"})
                s.SetString(std::string("Ads StandIn ") + network + " Interstitial", "nofill");
        });
        auto environment = opened.Environment();
        environment["TINTWELL_ADS_DOCUMENT_URL"] = server.Url("/ads.json");
        environment["TINTWELL_ADS_CA_FILE"] = certificates.caFile.string();
        environment["TINTWELL_MORE_APPS_URL"] = "https://example.org/more";
        environment["TINTWELL_NO_ADS"] = std::nullopt;
        RunApp(run,
               c.toButton + "wait 5\n" +
                   scenario::Screenshot(std::string("ways_out_gate_") + c.name + ".png") +
                   HoldGate() + "quit\n",
               {}, environment);
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        EXPECT_EQ(opened.Calls(1), std::vector<std::string>{c.opened});
    }
}

}  // namespace
