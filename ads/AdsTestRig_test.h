#pragma once

// An app's first scene with the timer service and the ads root, the
// orchestrator wired in, and the network stand-ins on the frame loop.

#include <chrono>
#include <functional>
#include <string>

#include "ads/AdNetworks.h"
#include "ads/AdsManager.h"
#include "ads/AdsRoot.h"
#include "ads/AdsSettings.h"
#include "ads/AdsWiring.h"
#include "ads/CanvasLoading.h"
#include "ads/ConsentPlatform.h"
#include "ads/Gdpr.h"
#include "ads/JsonServer.h"
#include "ads/LoadAdsFirst.h"
#include "ads/networks/admob/AdmobAds.h"
#include "ads/networks/applovin/Applovin.h"
#include "ads/networks/unityads/UnityAds.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Background.h"
#include "engine/io/Prefs.h"
#include "standins/adnetworks/MainThreadQueue.h"
#include "standins/adnetworks/StandInSwitches.h"
#include "testsupport/HttpsTestServer.h"
#include "testsupport/TempDir.h"
#include "timers/TimeManager.h"

namespace adstest {

using adnetworks::Format;
using adnetworks::Outcome;
using adnetworks::StandInSwitches;
using PlenkoGames::Admob::AdmobAds;
using PlenkoGames::AdsManager::AdsManager;
using PlenkoGames::Applovin::Applovin;
using PlenkoGames::UnityAds::UnityAds;

inline const char* kNetworks[] = {"ADMOB", "APPLOVIN", "UNITY"};

// A test CA and a loopback certificate, made once per test binary.
inline const testsupport::TestCertificates& LoopbackCertificates() {
    static testsupport::TempDir dir;
    static const testsupport::TestCertificates certs =
        testsupport::TestCertificates::Make(dir.path(), "loopback");
    return certs;
}

// Counts the rewarded ad's reports to the orchestrator's callbacks.
struct RewardCount {
    int earned = 0, closed = 0, failedShow = 0;
    void Install() {
        AdsManager::CallBack.Reward.OnEarned = [this] { ++earned; };
        AdsManager::CallBack.Reward.OnClosed = [this] { ++closed; };
        AdsManager::CallBack.Reward.OnFailedShow = [this] { ++failedShow; };
    }
};

class AdsRig {
public:
    AdsRig() {
        engine::Prefs::DeleteAll();
        ResetStatics();
        StandInSwitches::SetMaxLatency(0.1f);
        InstallAdsSeams();
    }
    // The seams go too: the tests that follow may run without them.
    ~AdsRig() {
        adnetworks::MainThreadQueue::Drain();
        AdsSettings::seams = {};
        AdsManager::showImagePromotion = nullptr;
    }
    static void ResetStatics() {
        AdsSettings::seams = {};
        AdsSettings::instance.Reset();
        AdsManager::instance.Reset();
        AdsManager::CallBack = {};
        AdsManager::showImagePromotion = nullptr;
        AdsManager::posision = PlenkoGames::AdsManager::Posision::TOP;
        AdsManager::networksOff = false;
        AdsManager::firstInterstitialSkipped = false;
        AdsManager::BannerScreen(true);
        AdmobAds::cekShowBanner = false;
        Applovin::CekBanner = false;
        CanvasLoading::instance.Reset();
        JsonServer::adUnitsLoaded = false;
        Plenko::CMP::Gdpr::endedWithoutAds = false;
        RestartConsentPlatform();
        adnetworks::MainThreadQueue::Drain();
    }

    // Scene 0 in NoJson mode: the orchestrator attaches at once. Admob uses
    // units of its own, so that the switches decide its outcomes.
    void Start(const std::function<void(AdsSettings&)>& configure = {}) {
        engine.scenes().RegisterScene(0, "First", [this, configure](engine::Scene& scene) {
            scene.CreateObject("Time Manager")
                .AddComponent<PlenkoGames::TimeManager::TimeManager>();
            AdsSettings& ads = AddAdsRoot(scene);
            ads.gameObject().AddComponent<Plenko::CMP::Gdpr>();
            ads.ModeAds = AdsSettings::Mode::NoJson;
            ads.Admob.bannerId = "ca-app-pub-1111111111111111/1000000001";
            ads.Admob.interstitialId = "ca-app-pub-1111111111111111/1000000002";
            ads.Admob.rewardId = "ca-app-pub-1111111111111111/1000000003";
            ads.Applovin = {"key", "b0000000000000b1", "i0000000000000i1", "r0000000000000r1"};
            ads.UnityAds.GameId = "1234567";
            // The plain values: no pause, an interstitial from the first show.
            ads.settings.useTimeInterstitial = false;
            ads.settings.timeInterstitial = 0;
            ads.settings.skipFirstInterstitial = false;
            if (configure) configure(ads);
        });
        engine.scenes().LoadScene(0);
        Frames(20);
    }
    // Each frame leaves work on other threads (a picture decoding) the real
    // time a device's frame would, as the headless app does.
    void Frames(int n, double seconds = 0.02) {
        for (int i = 0; i < n; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine::testing::RunFrame(engine, seconds);
            engine::WaitForBackgroundWork(
                start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(seconds)));
        }
    }
    // Every network fails this format except those named.
    static void OnlyFill(Format format, std::initializer_list<std::string> filling) {
        for (const char* n : kNetworks) {
            const bool fills = std::find(filling.begin(), filling.end(), n) != filling.end();
            StandInSwitches::SetOutcome(n, format, fills ? Outcome::Fill : Outcome::NoFill);
        }
    }
    static adnetworks::StandInNetwork& Network(const std::string& name) {
        if (name == "ADMOB") return AdmobAds::instance->sdk().network();
        if (name == "APPLOVIN") return Applovin::instance->sdk().network();
        return UnityAds::instance->sdk().network();
    }
    // The network whose full-screen ad is up, or "".
    static std::string Showing() {
        for (const char* n : kNetworks)
            if (AdmobAds::instance && Network(n).IsShowing()) return n;
        return "";
    }
    AdsManager& ads() { return *AdsManager::instance; }

    engine::Engine engine;
};

}  // namespace adstest
