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
    if (AdsManager::instance) AdsManager::instance->DestroyBanner();
    bannerDestroyed().Invoke();
}

void LoaderAds::ShowInterstitial() {
    if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
    interstitialRequested().Invoke();
}
