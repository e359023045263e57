#pragma once

#include "ads/AdsManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// In a scene: loads the scene's first banner and interstitial once ads can
// start, at once if loading already ended, and again when all three networks
// have reported ready. With useBanner its scene is a banner screen
// (AdsManager::BannerScreen) from its start until it goes.
class LoadAdsFirst final : public engine::ComponentOf<LoadAdsFirst> {
public:
    static inline engine::Ref<LoadAdsFirst> instance;

    PlenkoGames::AdsManager::Posision bannerPosition = PlenkoGames::AdsManager::Posision::TOP;
    bool useBanner = false;
    bool useInterstitial = true;

    void LoadAds();

protected:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnDestroy() override;
};
