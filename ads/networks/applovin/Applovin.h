#pragma once

#include <memory>
#include <string>

#include "ads/AdNetwork.h"
#include "ads/AdapterReports.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "standins/adnetworks/MainThreadGuard.h"
#include "standins/adnetworks/MaxStandIn.h"

namespace PlenkoGames::Applovin {

// The AppLovin MAX adapter on the ads root.
class Applovin final : public engine::ComponentOf<Applovin>,
                       public PlenkoGames::AdsManager::AdNetwork {
public:
    static inline engine::Ref<Applovin> instance;
    static inline bool CekBanner = false;  // a banner of this adapter is loaded

    std::string _SdkKey, _Banner, _Inters, _Reward;

    void GdprApplovin();
    void Initialize();
    void LoadBannerTop() override { LoadBanner(true); }
    void LoadBannerBottom() override { LoadBanner(false); }
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    // MAX keeps one ad per unit and has nothing to drop; the next show uses it.
    void DestroyInterstitial() override {}
    void LoadReward() override;
    void ShowReward() override;
    void DestroyReward() override { rewardWanted_ = false; }
    void ApplyConsent() override { GdprApplovin(); }

    adnetworks::MaxStandIn& sdk() { return *sdk_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void LoadBanner(bool top);
    void InterstitialHidden();
    void RewardHidden();

    std::shared_ptr<adnetworks::MaxStandIn> sdk_ = std::make_shared<adnetworks::MaxStandIn>();
    AdapterReports reports_{"APPLOVIN"};
    bool rewardWanted_ = false;  // a rewarded ad that loads now is shown
    MainThreadGuard guard_;
};

}  // namespace PlenkoGames::Applovin
