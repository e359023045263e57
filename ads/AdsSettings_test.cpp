/*
 * Runs the ads root through start-up in an engine, against a local HTTPS server or an address
 * where nobody listens. The fixture registers two scenes that each build a root, and replaces the
 * attach seams with counters. Tests choose mode, url or seams before loading a scene, then drive
 * the root and check counters, spinner and requests. The seams, the loaded flag and the instances
 * are static, so the fixture resets them between tests.
 */
#include "ads/AdsSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/AdsRoot.h"
#include "ads/CanvasLoading.h"
#include "ads/JsonServer.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"

namespace {

using engine::Engine;
using engine::testing::RunFrame;

// The app's first scenes with an ads root each; the fixture counts what the
// root's seams were asked to do.
class AdsStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Prefs::DeleteAll();
        // Left true by an earlier test, this would make OnStart skip the fetch.
        JsonServer::adUnitsLoaded = false;
        AdsSettings::seams.attachAdsManager = [this](engine::SceneObject&) { ++managers; };
        AdsSettings::seams.attachPromoteManager = [this](engine::SceneObject&) { ++promoters; };
        for (int index : {0, 1}) {
            // The callback runs when the scene loads and reads url and mode then, so a test can
            // still change both in its body.
            engine.scenes().RegisterScene(index, "Scene", [this](engine::Scene& scene) {
                AdsSettings& ads = AddAdsRoot(scene);
                ads.jsonFileURL = url;
                ads.ModeAds = mode;
                // Lets the client accept the test server's own certificate.
                ads.documentRequest.caFile = certificates.caFile.string();
                // Shorter than the 5 s of RunUntil, so a stalled request ends inside the wait.
                ads.documentRequest.totalTimeoutMs = 2000;
            });
        }
    }
    void TearDown() override {
        engine::Log::SetQuiet(false);
        // The counting seams capture this fixture and would otherwise outlive it.
        AdsSettings::seams = {};
        JsonServer::adUnitsLoaded = false;
        AdsSettings::instance.Reset();
        CanvasLoading::instance.Reset();
    }

    // Frames until `done` holds, at most 5 s.
    void RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Running out of time is not reported here, so a test has to check the condition or its
        // effects afterwards. The short sleep gives the network time between frames.
        while (!done() && std::chrono::steady_clock::now() < until) {
            RunFrame(engine);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more frame lets work queued by the last one take effect.
        RunFrame(engine);
    }

    testsupport::TempDir dir;
    testsupport::TestCertificates certificates =
        testsupport::TestCertificates::Make(dir.path(), "ca");
    testsupport::HttpsTestServer server{certificates.certFile, certificates.keyFile};
    std::string url = server.Url("/ads.json");
    AdsSettings::Mode mode = AdsSettings::Mode::Json;
    int managers = 0, promoters = 0;
    // Declared last and so destroyed first, while the url, mode and counters its callbacks use
    // still exist.
    Engine engine;
};

TEST_F(AdsStartUp, TheDocumentIsFetchedOnceAndALaterRootRemovesItself) {
    server.Serve("/ads.json", {200, "{}"});
    engine.scenes().LoadScene(0);
    AdsSettings* first = AdsSettings::instance.get();
    ASSERT_NE(first, nullptr);
    int ended = 0;
    // Added before the first frame runs, so the end of loading can't be missed.
    first->OnEndLoading.Add([&] { ++ended; });
    RunFrame(engine);
    EXPECT_TRUE(CanvasLoading::instance);  // shown while the document loads
    RunUntil([&] { return first->checkEndLoading; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(promoters, 1);
    EXPECT_FALSE(CanvasLoading::instance);

    // The scene changes inside a frame. The two frames after it give the second root time to
    // remove itself, and would let an unwanted second fetch show up.
    engine.BeginFrame(0.02, {});
    engine.scenes().LoadScene(1);
    engine.EndFrame();
    RunFrame(engine);
    RunFrame(engine);
    EXPECT_EQ(AdsSettings::instance.get(), first);
    EXPECT_EQ(Engine::FindObjectsOfType<AdsSettings>(), std::vector<AdsSettings*>{first});
    EXPECT_EQ(Engine::FindObjectOfType<JsonServer>(), nullptr);
    EXPECT_FALSE(CanvasLoading::instance);
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /ads.json"});
    EXPECT_EQ(ended, 1);
}

TEST_F(AdsStartUp, WithoutTheDocumentNothingIsFetchedAndLoadingNeverEnds) {
    mode = AdsSettings::Mode::NoJson;
    server.Serve("/ads.json", {200, "{}"});
    engine.scenes().LoadScene(0);
    int ended = 0;
    AdsSettings::instance->OnEndLoading.Add([&] { ++ended; });
    for (int i = 0; i < 30; ++i) RunFrame(engine);
    // Time for a stray request to reach the server, so that the empty request list means
    // something.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RunFrame(engine);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(CanvasLoading::instance);
    EXPECT_EQ(Engine::FindObjectOfType<JsonServer>(), nullptr);
    EXPECT_FALSE(AdsSettings::instance->checkEndLoading);
    EXPECT_FALSE(JsonServer::adUnitsLoaded);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(managers, 1);  // works from the built-in values
    EXPECT_EQ(promoters, 0);
}

TEST_F(AdsStartUp, AdsStartOnlyOnceConsentAllowsThem) {
    bool consented = false;
    AdsSettings::seams.consentAllowsAds = [&] { return consented; };
    url = "https://127.0.0.1:1/ads.json";  // nobody listens: loading ends at once
    engine.scenes().LoadScene(0);
    AdsSettings& ads = *AdsSettings::instance;
    int ended = 0;
    ads.OnEndLoading.Add([&] { ++ended; });
    ads.OnEnd();  // too early: nothing
    EXPECT_EQ(managers, 0);
    RunUntil([&] { return ads.checkEndLoading; });
    EXPECT_TRUE(ads.checkEndLoading);
    EXPECT_EQ(managers, 0);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(CanvasLoading::instance);  // the spinner waits for the consent flow

    consented = true;
    ads.OnEnd();  // what the consent flow calls once the form is dismissed
    RunFrame(engine);
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(promoters, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(CanvasLoading::instance);
}

TEST_F(AdsStartUp, TheInitialisationListenerFiresWhenTheThirdNetworkReports) {
    // Keeps the document out of it; the calls below drive the count directly.
    mode = AdsSettings::Mode::NoJson;
    engine.scenes().LoadScene(0);
    AdsSettings& ads = *AdsSettings::instance;
    int fired = 0;
    // Counts although nobody listens yet, so two more calls make three.
    ads.InitializeAds();  // before anyone listens
    ads.OnInitializeAds = [&] { ++fired; };
    EXPECT_FALSE(ads.InitializeAllAds());
    ads.InitializeAds();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(ads.InitializeAllAds());
    ads.InitializeAds();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(ads.InitializeAllAds());
}

TEST_F(AdsStartUp, TheSpinnerTurnsBySpeedAndStartsOverPastAFullTurn) {
    url = "https://127.0.0.1:1/ads.json";
    AdsSettings::seams.consentAllowsAds = [] { return false; };  // keeps the spinner
    engine.scenes().LoadScene(0);
    RunFrame(engine, 0.02);
    ASSERT_TRUE(CanvasLoading::instance);
    CanvasLoading& spinner = *CanvasLoading::instance;
    spinner.speed = 1000;
    spinner.f = 0;
    const struct {
        double frame;
        float angle;
    } steps[] = {{0.25, 250}, {0.1, 350}, {0.2, 550}, {0.1, 0}, {0.05, 50}};
    // At 1000 degrees a second, 0.25 s gives 250. The angle may pass 360 once: 350 plus 200 is
    // 550, the next frame puts it back to 0 without adding its own 100, and 0.05 s then gives 50.
    for (const auto& step : steps) {
        RunFrame(engine, step.frame);
        EXPECT_NEAR(spinner.f, step.angle, 0.01);
        EXPECT_NEAR(spinner.LoadingIcon->gameObject().transform().localRotation, step.angle, 0.01);
    }
    EXPECT_FALSE(spinner.LoadingIcon->raycastTarget);  // taps go through to the screen
}

}  // namespace
