#include "app/shared/LoaderAds.h"

#include "ads/AdsManager.h"

using PlenkoGames::AdsManager::AdsManager;

engine::Event<>& LoaderAds::bannerDestroyed() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& LoaderAds::interstitialRequested() {
    static engine::Event<> event;
    return event;
}

void LoaderAds::DestroyBanner() {
    // From here on no banner shows: not one still loading, not a backup's.
    AdsManager::BannerScreen(false);
    bannerDestroyed().Invoke();
}

void LoaderAds::ShowInterstitial() {
    if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
    interstitialRequested().Invoke();
}
