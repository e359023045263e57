#pragma once

#include <memory>
#include <string>

#include "ads/AdNetwork.h"
#include "ads/AdapterReports.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "standins/adnetworks/MainThreadGuard.h"
#include "standins/adnetworks/UnityAdsStandIn.h"

namespace PlenkoGames::UnityAds {

// The Unity Ads adapter on the ads root; it is the SDK's listener for
// initialisation, loads and shows.
class UnityAds final : public engine::ComponentOf<UnityAds>,
                       public PlenkoGames::AdsManager::AdNetwork {
public:
    static inline engine::Ref<UnityAds> instance;

    std::string _banner, _inters, _reward;
    bool OnFailedLoadBanner = false;  // a banner load whose failure is not reported yet

    void GdprUnityAds();
    void LoadBannerTop() override { LoadBanner(true); }
    void LoadBannerBottom() override { LoadBanner(false); }
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    // Unity Ads keeps the placement's ad and has nothing to drop.
    void DestroyInterstitial() override {}
    void LoadReward() override;
    void ShowReward() override;
    void DestroyReward() override { rewardWanted_ = false; }
    void ApplyConsent() override { GdprUnityAds(); }

    adnetworks::UnityAdsStandIn& sdk() { return *sdk_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void LoadBanner(bool top);
    void Load(const std::string& placement);
    void Show(const std::string& placement);
    void OnShowComplete(const std::string& placement, adnetworks::unityads::CompletionState state);

    std::shared_ptr<adnetworks::UnityAdsStandIn> sdk_ =
        std::make_shared<adnetworks::UnityAdsStandIn>();
    AdapterReports reports_{"UNITY"};
    bool rewardWanted_ = false;  // a rewarded ad that loads now is shown
    MainThreadGuard guard_;
};

}  // namespace PlenkoGames::UnityAds
