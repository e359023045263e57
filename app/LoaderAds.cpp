#include "app/LoaderAds.h"

engine::Event<>& LoaderAds::bannerDestroyed() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& LoaderAds::interstitialRequested() {
    static engine::Event<> event;
    return event;
}

void LoaderAds::DestroyBanner() {
    // Ads not built yet: AdsManager.instance->DestroyBanner() goes here.
    bannerDestroyed().Invoke();
}

void LoaderAds::ShowInterstitial() {
    // Ads not built yet: AdsManager.instance->ShowInterstitial() goes here.
    interstitialRequested().Invoke();
}
