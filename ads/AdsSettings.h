#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/StoredValue.h"
#include "ads/Units.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/io/HttpClient.h"

// The root of the ads library, placed in the app's first scene. It holds the
// built-in ad configuration, has the remote document fetched once per process
// (JsonServer), shows the spinner meanwhile, and once loading has ended and
// consent allows, attaches the ad components to its own object. One per
// process: it survives scene changes and a second copy removes itself.
class AdsSettings final : public engine::ComponentOf<AdsSettings> {
public:
    enum class Mode { Json = 0, NoJson = 1 };

    struct IdAdmob {
        std::string AppId = "ca-app-pub-3940256099942544~3347511713";
        std::string bannerId = "ca-app-pub-3940256099942544/6300978111";
        std::string interstitialId = "ca-app-pub-3940256099942544/1033173712";
        std::string rewardId = "ca-app-pub-3940256099942544/5224354917";
    };
    // sdkKey is a secret: it is never written to the log.
    struct IdApplovin {
        std::string sdkKey, bannerId, interstitialId, rewardId;
    };
    struct IdUnity {
        std::string GameId;
        std::string bannerId = "Banner_Android";
        std::string interstitialId = "Interstitial_Android";
        std::string rewardId = "Rewarded_Android";
    };
    // Pauses between ads, in minutes. Built in for children: an interstitial
    // at most every three minutes and none on the first page a child opens in
    // a run; the document may change each value it names.
    struct Settings {
        bool useTimeBanner = false;
        float timeBanner = 0;
        bool useTimeInterstitial = true;
        float timeInterstitial = 3;
        bool useTimeReward = false;
        float timeReward = 0;
        bool skipFirstInterstitial = true;
    };
    // From the document, never stored, except the no-ads switch.
    struct ServerUnit {
        std::string BannerFirst, BannerBackup1, BannerBackup2;
        std::string InterstitialFirst, InterstitialBackup1, InterstitialBackup2;
        std::string RewardFirst, RewardBackup1, RewardBackup2;
        std::string HPK1, HPK2, HPK3, HPK4, HPK5;
        static constexpr StoredBool NoAdsMode{"NoAdsMode server"};
    };
    struct Adspromote {
        int Version = 0;
        float Time = 0;  // minutes
        std::vector<Units::setting::Adspromote::Imageads> units;
        static constexpr StoredBool UsePromote{"Use Promote Ads"};
    };
    // Icon and Banner are the picture addresses of the latest document.
    struct Crosspromoteads {
        std::string Icon, Banner;
        static constexpr StoredInt Version{"version CrossPromote server"};
        static constexpr StoredString Title{"Title CrossPromote server"};
        static constexpr StoredOptionalString Message{"Message CrossPromote server"};
        static constexpr StoredString Url{"Url CrossPromote server"};
        static constexpr StoredInt Time{"Time CrossPromote server"};
    };

    // Where the parts built on top of this one plug in. Each is empty until
    // that part exists; see ads/README.md.
    struct Seams {
        // True when the consent flow reports consent obtained or no form to
        // show; empty means there is no consent flow, so ads may start.
        std::function<bool()> consentAllowsAds;
        // True when the consent flow ended without ads this run: loading then
        // ends without the spinner and without ad components.
        std::function<bool()> consentEndedWithoutAds;
        // Attach the orchestrator and the image-promotion manager to the root.
        std::function<void(engine::SceneObject& root)> attachAdsManager;
        std::function<void(engine::SceneObject& root)> attachPromoteManager;
        // The cross-promotion pop-up's reaction to the end of loading.
        std::function<void()> crossPromoteEndLoadJson;
        // The screen never dims or locks while the app runs.
        std::function<void()> keepScreenOn;
    };
    // hook: AdsSettings::seams
    static inline Seams seams;

    static inline engine::Ref<AdsSettings> instance;

    bool screenNeverSleep = false;
    bool testAds = false;
    IdAdmob Admob;
    IdApplovin Applovin;
    IdUnity UnityAds;
    Settings settings;
    std::string moreAppsURL;
    Mode ModeAds = Mode::Json;
    std::string jsonFileURL;
    engine::Ref<engine::SceneObject> canvasLoadingTemplate;
    engine::Ref<engine::SceneObject> adsPromoteTemplate;
    // Limits of the document request and of the picture downloads.
    engine::HttpOptions documentRequest;
    engine::HttpOptions imageRequest;

    bool checkEndLoading = false;
    std::function<void()> OnInitializeAds;  // one listener, set by the orchestrator
    engine::Event<> OnEndLoading;

    ServerUnit Units;
    Adspromote AdsPromote;
    Crosspromoteads Crosspromote;

    void StartLoadingJson();
    void OnLoadDataJson(const ::Units& units);
    void EndLoadingJson();
    void OnEnd();
    void InitializeAds();
    bool InitializeAllAds() const { return initializeValue > 2; }

    // The library's HTTP client, made on first use and kept as long as the
    // root: tearing one down joins its thread, which no frame should wait for.
    std::shared_ptr<engine::HttpClient> Http();

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    int initializeValue = 0;
    std::shared_ptr<engine::HttpClient> http_;
};
