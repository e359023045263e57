// The bonus stickers as a child earns them: the locked row in the sticker
// panel, its pop-up, a rewarded test ad watched to the end, and the row
// unlocked there and then, and still unlocked in the next run. The
// connectivity probe asks a real HTTPS server on the loopback.
#include <gtest/gtest.h>

#include <cstdlib>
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

constexpr Rgba kButtonBlue{51, 153, 255, 255};
constexpr Rgba kRewardPink{255, 115, 153, 255};

// The first drawing slot from the menu (the first page of a run shows no
// interstitial), then the drawer and its sticker button.
const char* const kOpenStickers =
    "wait 30\ntap @menu.drawing\nwait 3\ntap @menu.slot.0\nwait 120\n"
    "tap @paint.drawer\nwait 30\ntap @drawer.stickers\nwait 30\n";

int Count(const std::string& text, const std::string& line) {
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

// A loopback HTTPS server that answers the connectivity probe.
struct ProbeServer {
    explicit ProbeServer(const testsupport::TempDir& dir)
        : certificates(testsupport::TestCertificates::Make(dir.path(), "probe")),
          server(certificates.certFile, certificates.keyFile) {
        server.Serve("/generate_204", {204, ""});
    }
    testsupport::TestCertificates certificates;
    testsupport::HttpsTestServer server;
};

TEST(RewardedStickers, AWatchedAdUnlocksTheBonusRowOnceAndForGood) {
    testsupport::TempDir dir;
    ProbeServer probe(dir);
    ASSERT_TRUE(probe.server.Listening());
    const testsupport::TestCertificates& certificates = probe.certificates;
    testsupport::HttpsTestServer& server = probe.server;

    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(data);
    {
        auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
        store->SetString("Connectivity Probe Url", server.Url("/generate_204"));
        store->SetFloat("Ads StandIn Latency", 0.1f);
        store->Save();
    }
    const std::filesystem::path shots = scenario::ScreenshotDir();
    const auto shot = [&](const char* name) {
        return (shots / (std::string("reward_") + name + ".png")).string();
    };
    const auto run = [&](const std::string& script) {
        std::ofstream(dir / "reward.script") << script;
        return scenario::RunWithAds(data, dir / "reward.script", "https://127.0.0.1:1/ads.json",
                                    certificates.caFile);
    };

    const auto first =
        run(std::string(kOpenStickers) + "screenshot " + shot("locked") + "\n" +
            "tap @stickers.unlock\nwait 5\nscreenshot " + shot("popup") + "\n" +
            "tap @reward.watch\nwait 60\nscreenshot " + shot("rewarded_ad") + "\n" +
            "wait 330\nscreenshot " + shot("rewarded_close") + "\n" +
            "tap @ad.close\nwait 180\nscreenshot " + shot("unlocked") + "\n" +
            // The unicorn, the first bonus picture; the panel makes way.
            "tap @stickers.picture.27\nwait 10\nscreenshot " + shot("unicorn_placed") + "\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;

    const auto locked = scenario::ReadScreenshot(shot("locked"));
    EXPECT_EQ(PixelAt(locked, 520, 660), kButtonBlue) << "the offer over the locked row";
    const auto popup = scenario::ReadScreenshot(shot("popup"));
    EXPECT_EQ(PixelAt(popup, 520, 482), kButtonBlue) << "the pop-up's watch button";
    const auto ad = scenario::ReadScreenshot(shot("rewarded_ad"));
    EXPECT_EQ(PixelAt(ad, 640, 230), kRewardPink) << "the rewarded test creative";
    EXPECT_NE(PixelAt(ad, 1216, 64), kButtonBlue) << "no close button before the reward";
    const auto closing = scenario::ReadScreenshot(shot("rewarded_close"));
    EXPECT_EQ(PixelAt(closing, 1200, 40), kButtonBlue) << "the close button after the wait";

    const auto unlocked = scenario::ReadScreenshot(shot("unlocked"));
    EXPECT_NE(PixelAt(unlocked, 520, 660), kButtonBlue) << "the offer is gone";
    EXPECT_NE(PixelAt(unlocked, 640, 230), kRewardPink) << "so is the ad";
    const Rgba turtle = PixelAt(unlocked, 640, 660);
    EXPECT_GT(turtle[1], turtle[0]) << "the turtle, green and in full colour";
    EXPECT_EQ(turtle[3], 255);

    // The unicorn on the page: its pink mane (#f783ac).
    const auto placed = scenario::ReadScreenshot(shot("unicorn_placed"));
    int mane = 0;
    for (int y = 300; y < 470; ++y)
        for (int x = 560; x < 720; ++x) {
            const Rgba p = PixelAt(placed, x, y);
            mane += std::abs(p[0] - 247) + std::abs(p[1] - 131) + std::abs(p[2] - 172) < 30;
        }
    EXPECT_GT(mane, 200) << "the chosen bonus sticker lies on the page";

    EXPECT_EQ(Count(first.err, "Bonus stickers unlocked"), 1) << "granted once";
    EXPECT_EQ(first.err.find("Connectivity probe"), std::string::npos)
        << "the probe got its answer";
    bool probed = false;
    for (const std::string& request : server.Requests())
        probed = probed || request == "GET /generate_204";
    EXPECT_TRUE(probed);
    {
        auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
        EXPECT_EQ(store->GetString("Bonus Stickers Unlocked"), "True");
    }

    // The next run: the row is there at once, with no offer.
    const auto second =
        run(std::string(kOpenStickers) + "screenshot " + shot("next_run") + "\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto next = scenario::ReadScreenshot(shot("next_run"));
    EXPECT_NE(PixelAt(next, 520, 660), kButtonBlue);
    EXPECT_EQ(PixelAt(next, 640, 660), turtle);
    EXPECT_EQ(Count(second.err, "Bonus stickers unlocked"), 0);
}

// The child says no while "Loading Ads..." shows: the offer goes (Escape, a tap
// beside it, the sticker panel under it closed, or the painting screen left
// for the menu) and no ad comes for that watch, however late its network
// answers; the row stays locked.
TEST(RewardedStickers, ClosingTheOfferWhileTheAdLoadsShowsNoAd) {
    struct Case {
        const char* name;
        const char* stem;
        const char* close;
    };
    const Case cases[] = {
        {"escape", "escape", "key escape\n"},
        {"the sticker panel closed", "panel", "tap @stickers.close\n"},
        {"the painting screen left", "menu", "tap @paint.back\n"},
        {"a tap beside it", "beside", "tap 640 160\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        ProbeServer probe(dir);
        ASSERT_TRUE(probe.server.Listening());
        const std::filesystem::path data = dir / "data";
        // A rewarded ad takes its time.
        scenario::SeedAdsStore(data, 3.0f, 0, [&](engine::SettingsStore& store) {
            store.SetString("Connectivity Probe Url", probe.server.Url("/generate_204"));
        });
        const std::string stem = std::string("reward_cancelled_") + c.stem;
        const auto shot = [&](const char* name) {
            return (scenario::ScreenshotDir() / (stem + "_" + name + ".png")).string();
        };
        std::ofstream(dir / "cancel.script")
            << kOpenStickers << "wait 300\n"  // the networks have started
            << "tap @stickers.unlock\nwait 5\ntap @reward.watch\nwait 2\nscreenshot "
            << shot("loading") << "\n"
            << c.close << "wait 400\nscreenshot " << shot("after") << "\nquit\n";
        const auto run = scenario::RunWithAds(
            data, dir / "cancel.script", "https://127.0.0.1:1/ads.json", probe.certificates.caFile);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto loading = scenario::ReadScreenshot(shot("loading"));
        EXPECT_EQ(PixelAt(loading, 520, 482), Rgba({147, 186, 226, 255}))
            << "the watch button, disabled while loading";
        const auto after = scenario::ReadScreenshot(shot("after"));
        EXPECT_NE(PixelAt(after, 640, 230), kRewardPink) << "no rewarded ad";
        EXPECT_EQ(Count(run.err, "Bonus stickers unlocked"), 0);
        auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
        EXPECT_EQ(store->GetString("Bonus Stickers Unlocked"), "");
    }
}

}  // namespace
