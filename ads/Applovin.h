/*
 * Declares the MAX adapter component, which keeps its ids, its SDK object and the banner flag.
 * OnCreate publishes it through the static instance and OnDestroy withdraws it, so callers must
 * check the instance first.
 */
#pragma once

#include <memory>
#include <string>

#include "ads/AdapterReports.h"
#include "ads/MainThreadGuard.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "standins/adnetworks/MaxStandIn.h"

namespace PlenkoGames::Applovin {

// The AppLovin MAX adapter on the ads root.
class Applovin final : public engine::ComponentOf<Applovin> {
public:
    static inline engine::Ref<Applovin> instance;
    // Set by the banner's load event, cleared by a failed load or DestroyBanner; show, hide and
    // destroy do nothing without it.
    static inline bool CekBanner = false;  // a banner of this adapter is loaded

    // Copied from the ads root once, in OnCreate; later changes there do not reach the adapter.
    std::string _SdkKey, _Banner, _Inters, _Reward;

    void GdprApplovin();
    void Initialize();
    void LoadBannerTop() { LoadBanner(true); }
    void LoadBannerBottom() { LoadBanner(false); }
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadReward();
    void ShowReward();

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
    AdapterReports reports_;
    MainThreadGuard guard_;
};

}  // namespace PlenkoGames::Applovin
