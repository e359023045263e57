#pragma once

#include <memory>
#include <string>

#include "ads/AdapterReports.h"
#include "ads/MainThreadGuard.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "standins/adnetworks/UnityAdsStandIn.h"

namespace PlenkoGames::UnityAds {

// The Unity Ads adapter on the ads root; it is the SDK's listener for
// initialisation, loads and shows.
class UnityAds final : public engine::ComponentOf<UnityAds> {
public:
    static inline engine::Ref<UnityAds> instance;

    std::string _banner, _inters, _reward;
    bool OnFailedLoadBanner = false;  // a banner load whose failure is not reported yet

    void GdprUnityAds();
    void LoadBannerTop() { LoadBanner(true); }
    void LoadBannerBottom() { LoadBanner(false); }
    void ShowBanner();
    void HideBannerAd();
    void DestroyBanner();
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadReward();
    void ShowReward();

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
    AdapterReports reports_;
    MainThreadGuard guard_;
};

}  // namespace PlenkoGames::UnityAds
