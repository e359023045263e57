/*
 * Reads the ads account values from a JSON file and puts them on an AdsSettings, where environment
 * variables win over the file for some of them. A bad file ends in empty values rather than an
 * error, so the result can go straight on to ApplyAdsAccount. That call also sets the static
 * AdsManager::networksOff, which AdsManager::OnStart reads, so it has to run before that.
 */
#include "ads/AdsAccount.h"

#include "ads/AdsManager.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "ads/AdsSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

#ifndef TINTWELL_VERSION
#define TINTWELL_VERSION "0.0.0"
#endif

namespace {

// A variable set to an empty string counts as unset: an empty TINTWELL_UNITY_GAME_ID keeps the
// file's id and cannot blank it.
std::string FromEnvironment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

}  // namespace

void FromJson(const engine::JsonObjectReader& in, AdsAccount& out) {
    in.Read("documentUrl", out.documentUrl);
    in.Read("applovinSdkKey", out.applovinSdkKey);
    in.Read("applovinBanner", out.applovinBanner);
    in.Read("applovinInterstitial", out.applovinInterstitial);
    in.Read("applovinReward", out.applovinReward);
    in.Read("unityGameId", out.unityGameId);
}

AdsAccount ReadAdsAccount(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A stream that failed to open yields no characters, so text is just empty then; is_open below
    // tells a missing file from an empty one.
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (!in.is_open()) {
        engine::Log::Warning("The ads account file " + file.string() + " is missing");
        return {};
    }
    engine::Result<AdsAccount> account = engine::ParseJsonAs<AdsAccount>(text, {64 * 1024, 8});
    if (!account.ok()) {
        // Not the reader's message: it may quote the file, and the file holds a secret.
        engine::Log::Warning("The ads account file " + file.string() + " is not valid JSON");
        return {};
    }
    return *account;
}

const char* AdsUserAgent() {
    return "TintwellPaint/" TINTWELL_VERSION;
}

void ApplyAdsAccount(AdsSettings& settings, const AdsAccount& account) {
    // Static and written on every call: exactly 1 switches the networks off, while 0, true or no
    // value leaves them on.
    PlenkoGames::AdsManager::AdsManager::networksOff =
        FromEnvironment("TINTWELL_NO_ADS", "") == "1";
    settings.jsonFileURL = FromEnvironment("TINTWELL_ADS_DOCUMENT_URL", account.documentUrl);
    // None by default: the menu shows its more-apps button only with one.
    settings.moreAppsURL = FromEnvironment("TINTWELL_MORE_APPS_URL", "");
    settings.Applovin.sdkKey = FromEnvironment("TINTWELL_APPLOVIN_SDK_KEY", account.applovinSdkKey);
    settings.Applovin.bannerId = account.applovinBanner;
    settings.Applovin.interstitialId = account.applovinInterstitial;
    settings.Applovin.rewardId = account.applovinReward;
    settings.UnityAds.GameId = FromEnvironment("TINTWELL_UNITY_GAME_ID", account.unityGameId);

    const std::string ca = FromEnvironment("TINTWELL_ADS_CA_FILE", "");
    // One loop keeps the document and picture requests alike; they differ in maxBytes, set below.
    for (engine::HttpOptions* o : {&settings.documentRequest, &settings.imageRequest}) {
        o->connectTimeoutMs = 5000;
        o->totalTimeoutMs = 10000;
        o->maxRedirects = 3;
        o->userAgent = AdsUserAgent();
        o->caFile = ca;
    }
    settings.documentRequest.maxBytes = size_t(4) << 20;  // the JSON reader's own limit
    // 8 << 20 is 8388608 bytes, twice the document's limit.
    settings.imageRequest.maxBytes = size_t(8) << 20;
}
