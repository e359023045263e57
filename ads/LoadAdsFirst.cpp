/*
 * Starts the scene's ads from OnStart: at once when loading has already ended, and again through a
 * callback left on the settings root, which OnDestroy clears.
 */
#include "ads/LoadAdsFirst.h"

#include "ads/AdsSettings.h"

using PlenkoGames::AdsManager::AdsManager;

void LoadAdsFirst::OnStart() {
    if (useBanner) AdsManager::BannerScreen(true, this);
    AdsSettings* root = AdsSettings::instance.get();
    if (!root) return;
    if (root->checkEndLoading) LoadAds();
    // The callback outlives this call, so it holds a Ref and checks it before use.
    engine::Ref<LoadAdsFirst> self(this);
    root->OnInitializeAds = [self] {
        if (self) self->LoadAds();
    };
}

void LoadAdsFirst::LoadAds() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) return;
    if (useBanner) ads->LoadBanner(bannerPosition);
    if (useInterstitial) ads->LoadInterstitial();
}

void LoadAdsFirst::OnDestroy() {
    if (useBanner) AdsManager::BannerScreen(false, this);
    if (AdsSettings::instance) AdsSettings::instance->OnInitializeAds = nullptr;
    if (instance.get() == this) instance.Reset();
}
