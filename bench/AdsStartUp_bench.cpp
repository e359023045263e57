// How much of a frame the ad configuration's start-up takes on the main thread
// while it fetches a document and two new cross-promotion pictures from a
// loopback HTTPS server, against the plain path: parsing, merging, decoding and
// storing all of it in one frame.
#include <algorithm>
#include <chrono>
#include <thread>

#include "ads/AdsRoot.h"
#include "ads/AdsSettings.h"
#include "ads/CanvasLoading.h"
#include "ads/DownloadedImage.h"
#include "ads/JsonServer.h"
#include "ads/Units.h"
#include "bench/BenchUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"
#include "testsupport/TestImages.h"

namespace {

using Clock = std::chrono::steady_clock;

// Byte i is i * 7 plus one more for every 4096 bytes, cut to eight bits: byte 37 is 259, stored as
// 3. At 512 pixels a row has 2048 bytes, so the pattern shifts every two rows and the picture is
// not one flat colour that would be too cheap to decode. The PNG comes back as a string, ready to
// be a response body.
std::string PngOf(int w, int h) {
    std::vector<uint8_t> pixels(size_t(w) * h * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 7 + i / 4096);
    auto png =
        engine::EncodePng(pixels, w, h, engine::RowOrder::BottomFirst, engine::PngSpeed::Fast);
    return {png->begin(), png->end()};
}

// Forty promoted apps give the parser and the merge some bulk; a comma goes before each entry but
// the first. The arguments are pasted in unescaped, so they must not contain quotes or
// backslashes.
std::string Document(int version, const std::string& icon, const std::string& banner) {
    std::string ads = "[";
    for (int i = 0; i < 40; ++i)
        ads += std::string(i ? "," : "") + R"({"Title":"App )" + std::to_string(i) +
               R"(","Icon":"https://example.invalid/i.png","Banner":"b","Url":"u"})";
    ads += "]";
    return R"({"AdsManager":{"Admob":{"BannerId":"b","InterstitialId":"i","RewardId":"r"}},
      "Settings":{"Ads":{"TestAds":false,"Banner":{"First":"ADMOB"},"SetTime":{"Banner":1}},
      "AdsPromote":{"Version":2,"UsePromote":true,"Ads":)" +
           ads + R"(},"CrossPromote":{"Version":)" + std::to_string(version) +
           R"(,"Title":"T","Message":"M","Url":"U","Icon":")" + icon + R"(","Banner":")" + banner +
           R"(","Time":5}}})";
}

// Members are built in this order and destroyed in reverse: the certificate files lie in dir and
// the server reads them, so dir has to come first and go last.
struct Loopback {
    testsupport::TempDir dir;
    testsupport::TestCertificates certificates =
        testsupport::TestCertificates::Make(dir.path(), "bench");
    testsupport::HttpsTestServer server{certificates.certFile, certificates.keyFile};
    std::string icon = PngOf(512, 512);
    std::string banner;
    Loopback() {
        const std::vector<uint8_t> jpeg = testsupport::SolidJpeg(1024, 512, 200, 100, 50);
        banner.assign(jpeg.begin(), jpeg.end());
        server.Serve("/icon.png", {200, icon});
        server.Serve("/banner.jpg", {200, banner});
        // The document contains the server's own URLs, so it can be made only once the server
        // exists.
        server.Serve("/ads.json",
                     {200, Document(1, server.Url("/icon.png"), server.Url("/banner.jpg"))});
    }
};

void BM_AdsStartUpSlowestFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    Loopback loopback;
    // The same text as the server sends, so both paths parse and merge equal input.
    const std::string body =
        Document(1, loopback.server.Url("/icon.png"), loopback.server.Url("/banner.jpg"));
    // The plain path: the whole start-up's work inside one frame.
    const double reference = bench::TimeOnce([&] {
        // Starts from empty settings, as each measured run does, so that the pictures count as new
        // in both.
        engine::Prefs::DeleteAll();
        engine::Engine engine;
        AdsSettings& ads = engine::Engine::CreateObject("Ads").AddComponent<AdsSettings>();
        auto units = engine::ParseJsonAs<Units>(body);
        ads.OnLoadDataJson(*units);
        StoredImage{"icon"}.SetText(*StoredImageText(loopback.icon));
        StoredImage{"banner"}.SetText(*StoredImageText(loopback.banner));
        // The reference is static and would otherwise outlast the engine of this block.
        AdsSettings::instance.Reset();
    });

    // Kept over all iterations: slowest is the worst single frame of the whole benchmark, not a
    // mean of worst frames.
    double slowest = 0, total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // Settings and the loaded flag outlive the engine, so without this a later iteration would
        // find the first one's results and have less to do.
        engine::Prefs::DeleteAll();
        JsonServer::adUnitsLoaded = false;
        engine::Engine engine;
        engine.scenes().RegisterScene(0, "Menu", [&](engine::Scene& scene) {
            AdsSettings& ads = AddAdsRoot(scene);
            ads.jsonFileURL = loopback.server.Url("/ads.json");
            // The server's certificate is signed by the bench's own authority, so both requests
            // need its file for the TLS check to succeed.
            ads.documentRequest.caFile = ads.imageRequest.caFile =
                loopback.certificates.caFile.string();
        });
        engine.scenes().LoadScene(0);
        engine.BeginFrame(1.0 / 60, {});  // the scene starts; not the fetch's work
        engine.EndFrame();
        bool ended = false;
        // Added after the first frame, once the scene has set the instance. The callback refers to
        // a local of this iteration.
        AdsSettings::instance->OnEndLoading.Add([&] { ended = true; });
        // Ends the wait after ten seconds if the start-up never reports its end.
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!ended && Clock::now() < deadline) {
            const auto start = Clock::now();
            engine.BeginFrame(1.0 / 60, {});
            engine.EndFrame();
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            slowest = std::max(slowest, took);
            total += took;
            ++frames;
            // Outside the timed span: it gives the fetch time to progress between frames without
            // counting as frame work.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!ended) state.SkipWithError("start-up did not end");
        AdsSettings::instance.Reset();
        CanvasLoading::instance.Reset();
    }
    state.counters["slowest_frame_ms"] = slowest * 1e3;
    state.counters["mean_frame_ms"] = frames ? total / double(frames) * 1e3 : 0;
    // Frames per start-up, while the mean above is taken over the frames of all iterations.
    state.counters["frames"] = double(frames) / double(state.iterations());
    state.counters["reference_ms"] = reference * 1e3;
    bench::ReportRatio(state, reference, slowest);
    // Leaves no settings or loaded flag behind for benchmarks that run later in the same process.
    engine::Prefs::DeleteAll();
    JsonServer::adUnitsLoaded = false;
}
// The benchmark's own time includes engine set-up, waiting and sleeping, so the counters carry the
// result. The count is fixed at ten start-ups.
BENCHMARK(BM_AdsStartUpSlowestFrame)
    ->Name("BM_AdsStartUpSlowestFrame/vs_all_in_one_frame")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
