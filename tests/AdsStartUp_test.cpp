// The menu is usable from its first frame whatever the network does while the
// ad configuration loads: unreachable, a server that accepts and never
// answers, or a good server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/Screenshots.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::PixelAt;
using scenario::Rgba;

constexpr Rgba kChosen{255, 204, 26, 255};
constexpr Rgba kCream{255, 247, 224, 255};
// The spinner: a 20 px three-quarter ring at the bottom centre, in the margin
// under the gallery where the banner goes. Whatever its turn, some of these
// points on the ring are painted.
bool SpinnerShows(const engine::RgbaImage& screen) {
    const int x = 640, y = 800 - 12;
    for (auto [dx, dy] : {std::pair{-8, 0}, {8, 0}, {0, -8}, {0, 8}})
        if (PixelAt(screen, x + dx, y + dy) != kCream) return true;
    return false;
}

TEST(AdsStartUp, TheMenuTakesATapOnItsFirstFrameWhateverTheNetworkDoes) {
    testsupport::TempDir dir;
    const auto certificates = testsupport::TestCertificates::Make(dir.path(), "ca");
    testsupport::HttpsTestServer server(certificates.certFile, certificates.keyFile);
    testsupport::SilentServer silent;
    server.Serve("/ads.json", {200, R"({"Settings":{"Ads":{"TestAds":true}}})"});

    // How loading ended, as the log tells: unreachable at once, a hung server
    // only at the 5 s connect or 10 s total limit (which a slow machine may
    // reach within the run).
    enum class End { Error, Loaded, TimeLimit };
    struct Case {
        const char* name;
        const char* stem;
        std::string url;
        End end;
    };
    const Case cases[] = {
        {"unreachable", "offline", "https://127.0.0.1:1/ads.json", End::Error},
        {"accepts and never answers", "hang", silent.Url("/ads.json"), End::TimeLimit},
        {"good server", "good", server.Url("/ads.json"), End::Loaded},
    };
    const std::filesystem::path shots = scenario::ScreenshotDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stem = std::string("ads_startup_") + c.stem;
        const std::filesystem::path first = shots / (stem + "_frame2.png");
        const std::filesystem::path later = shots / (stem + "_frame90.png");
        std::filesystem::remove(first);
        std::filesystem::remove(later);
        const std::filesystem::path script = dir / (stem + ".script");
        // The tap's press is frame 1 and its release (the click) frame 2.
        std::ofstream(script) << "tap @menu.drawing\nscreenshot " << first.string()
                              << "\nwait 88\nscreenshot " << later.string() << "\nquit\n";
        const auto started = std::chrono::steady_clock::now();
        auto run =
            testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--data-dir",
                                     (dir / stem).string(), "--script", script.string()},
                                    {{"TINTWELL_ADS_DOCUMENT_URL", c.url},
                                     {"TINTWELL_ADS_CA_FILE", certificates.caFile.string()}});
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::printf("[ %-26s ] 90 frames and quit in %.2f s\n", c.name, seconds);

        const engine::RgbaImage menu = scenario::ReadScreenshot(first);
        EXPECT_EQ(PixelAt(menu, 20, 600), kChosen) << "the tap chose drawing on frame 2";
        EXPECT_NE(PixelAt(menu, 20, 270), kChosen);
        if (c.end == End::TimeLimit) {
            EXPECT_TRUE(SpinnerShows(menu));
        }

        const bool failed = run.err.find("Json Server ] Error") != std::string::npos;
        const bool loaded = run.err.find("[ Json ] Ad units loaded") != std::string::npos;
        const bool timedOut = run.err.find("timed out") != std::string::npos ||
                              run.err.find("timeout") != std::string::npos;
        switch (c.end) {
            case End::Error:
                EXPECT_TRUE(failed && !loaded && !timedOut) << run.err;
                break;
            case End::Loaded:
                EXPECT_TRUE(loaded && !failed) << run.err;
                break;
            case End::TimeLimit:
                EXPECT_TRUE(!loaded && failed == timedOut) << run.err;
                break;
        }
        const engine::RgbaImage end = scenario::ReadScreenshot(later);
        EXPECT_EQ(PixelAt(end, 20, 600), kChosen);
        EXPECT_EQ(SpinnerShows(end), !failed && !loaded) << "the spinner goes when loading ends";
    }
}

}  // namespace
