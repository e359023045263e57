#pragma once

#include "ads/OutsideLimits.h"
#include "ads/StoredValue.h"

// The settings-store entries of the ads library that outlive the process, in
// one place. The owner types of AdsSettings (ServerUnit, Adspromote,
// Crosspromoteads) name theirs next to their fields; these belong to the
// promotion components.

// The cross-promotion pictures of the latest document version.
struct ServerImage {
    static constexpr StoredImage Icon{"Icon Cross Promote", kPromotionIconLimits};
    static constexpr StoredImage Banner{"Banner Cross Promote", kPromotionBannerLimits};
};

// What the cross-promotion pop-up keeps.
struct CrossPromoteKeys {
    static constexpr StoredInt Version{"version CrossPromote"};
    static constexpr StoredBool InstallClick{"Click Ads Promote"};
};

// What the image promotion keeps; the item entries carry their index.
struct AdsPromoteManagerKeys {
    static constexpr StoredInt Version{"Version Ads Promote"};
    static constexpr StoredFloat Time{"Time Ads Promote"};
    static constexpr StoredInt Length{"Length in AdsPromote"};
    static constexpr const char* kTextureIcon = "Texture Icon Of AdsPromoteManager";
    static constexpr const char* kTextureBanner = "Texture Banner Of AdsPromoteManager";
    static constexpr const char* kUrl = "Url Of AdsPromoteManager";
    static constexpr const char* kTitle = "Title Of AdsPromoteManager";
};

// Names of the library's timers (the timer keys are derived from them).
struct AdsTimerNames {
    static constexpr const char* kBanner = "Banner Ads Manager";
    static constexpr const char* kInterstitial = "Insterstitial Ads Manager";
    static constexpr const char* kCrossPromote = "CrossPromoteTime";
    static constexpr const char* kAdsPromote = "Time Ads Promote";
};
