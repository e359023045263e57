#pragma once

#include <filesystem>
#include <string>

class AdsSettings;
namespace engine {
class JsonObjectReader;
}

// The publisher's account values. They are settings, kept in a file beside
// the app's content (ads/account.json), not in the code: another account or a
// test server swaps the file. The environment may replace each value
// (TINTWELL_ADS_DOCUMENT_URL, TINTWELL_APPLOVIN_SDK_KEY,
// TINTWELL_UNITY_GAME_ID). The SDK key is a secret and is never logged.
struct AdsAccount {
    std::string documentUrl;
    std::string applovinSdkKey;
    std::string applovinBanner;
    std::string applovinInterstitial;
    std::string applovinReward;
    std::string unityGameId;
};
void FromJson(const engine::JsonObjectReader& in, AdsAccount& out);

// The account file's values. A missing or unreadable file logs one warning and
// gives empty values: the ads then start on what the remote document sends.
AdsAccount ReadAdsAccount(const std::filesystem::path& file);

// Puts the account values and the request limits on a root before it starts
// (TINTWELL_ADS_CA_FILE: PEM roots to trust, for a test server).
void ApplyAdsAccount(AdsSettings& settings, const AdsAccount& account);

// "TintwellPaint/<version>", sent with every request of the library.
const char* AdsUserAgent();
