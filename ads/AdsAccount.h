#pragma once

class AdsSettings;

// The publisher's account settings and the request limits, put on a root
// before it starts. Each value has a built-in default; the environment may
// replace it (TINTWELL_ADS_DOCUMENT_URL, TINTWELL_ADS_CA_FILE,
// TINTWELL_APPLOVIN_SDK_KEY, TINTWELL_UNITY_GAME_ID), for a test server or an
// account of one's own. The SDK key is a secret and is never logged.
void ApplyAdsAccount(AdsSettings& settings);

// "TintwellPaint/<version>", sent with every request of the library.
const char* AdsUserAgent();
