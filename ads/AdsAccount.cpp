#include "ads/AdsAccount.h"

#include "ads/AdsManager.h"

#include <cstdlib>
#include <string>

#include "ads/AdsSettings.h"

#ifndef TINTWELL_VERSION
#define TINTWELL_VERSION "0.0.0"
#endif

namespace {

// The built-in account values (the publisher's; replaced through the
// environment when set).
constexpr const char* kDocumentUrl = "https://files.plenkogames.com/tintwell-paint/ads-config.json";
constexpr const char* kApplovinSdkKey =
    "t7Qm2Vx9LkP4wZr8Ns3Hy6Jd1Fb5Gc0Xe_Ua9Rk2Tq7Wm4Zp8Ln3Vy6Hs1Jd"
    "5Fb0Gc9Xe2Ua7Rk4Tq8Wm3Zp6L";
constexpr const char* kApplovinBanner = "3f9a1c7e5b2d8e40";
constexpr const char* kApplovinInterstitial = "8c2e6a0f4d1b9e73";
constexpr const char* kApplovinReward = "5d7b3f1a9e0c2e86";
constexpr const char* kUnityGameId = "5829417";

std::string FromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

}  // namespace

const char* AdsUserAgent() {
    return "TintwellPaint/" TINTWELL_VERSION;
}

void ApplyAdsAccount(AdsSettings& settings) {
    PlenkoGames::AdsManager::AdsManager::networksOff =
        std::string(FromEnvironment("TINTWELL_NO_ADS", "")) == "1";
    settings.jsonFileURL = FromEnvironment("TINTWELL_ADS_DOCUMENT_URL", kDocumentUrl);
    // None by default: the menu shows its more-apps button only with one.
    settings.moreAppsURL = FromEnvironment("TINTWELL_MORE_APPS_URL", "");
    settings.Applovin.sdkKey = FromEnvironment("TINTWELL_APPLOVIN_SDK_KEY", kApplovinSdkKey);
    settings.Applovin.bannerId = kApplovinBanner;
    settings.Applovin.interstitialId = kApplovinInterstitial;
    settings.Applovin.rewardId = kApplovinReward;
    settings.UnityAds.GameId = FromEnvironment("TINTWELL_UNITY_GAME_ID", kUnityGameId);

    const std::string ca = FromEnvironment("TINTWELL_ADS_CA_FILE", "");
    for (engine::HttpOptions* o : {&settings.documentRequest, &settings.imageRequest}) {
        o->connectTimeoutMs = 5000;
        o->totalTimeoutMs = 10000;
        o->maxRedirects = 3;
        o->userAgent = AdsUserAgent();
        o->caFile = ca;
    }
    settings.documentRequest.maxBytes = size_t(4) << 20;  // the JSON reader's own limit
    settings.imageRequest.maxBytes = size_t(8) << 20;
}
