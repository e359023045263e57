#pragma once

#include <memory>
#include <string>

#include "ads/AdNetwork.h"
#include "ads/AdapterReports.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "standins/adnetworks/AdmobStandIn.h"
#include "standins/adnetworks/MainThreadGuard.h"

namespace PlenkoGames::Admob {

// The AdMob adapter on the ads root: initialises the SDK, serves the
// orchestrator's banner, interstitial and rewarded requests, and reports
// through AdsManager::CallBack and the orchestrator's backups.
class AdmobAds final : public engine::ComponentOf<AdmobAds>,
                       public PlenkoGames::AdsManager::AdNetwork {
public:
    static inline engine::Ref<AdmobAds> instance;
    static inline bool cekShowBanner = false;

    std::shared_ptr<adnetworks::StandInNetwork::Banner> bannerView;
    std::shared_ptr<adnetworks::FullScreenAd> interstitial, rewardedAd;
    std::string idBannerTest = "ca-app-pub-3940256099942544/6300978111";
    std::string idIntersTest = "ca-app-pub-3940256099942544/1033173712";
    std::string idRewardTest = "ca-app-pub-3940256099942544/5224354917";
    std::string _Banner, _Inters, _Reward;

    void LoadBannerTop() override { LoadBanner(true); }
    void LoadBannerBottom() override { LoadBanner(false); }
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void DestroyInterstitial() override { interstitial.reset(); }
    void LoadReward() override;
    void ShowReward() override;
    void DestroyReward() override;
    // AdMob reads the consent platform's values itself at every request.
    void ApplyConsent() override {}
    adnetworks::AdmobRequest AddHPK(adnetworks::AdmobRequest request) const;

    adnetworks::AdmobStandIn& sdk() { return *sdk_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void LoadBanner(bool top);
    void InterstitialClosed(const std::shared_ptr<adnetworks::FullScreenAd>& ad);
    void RewardClosed(const std::shared_ptr<adnetworks::FullScreenAd>& ad);

    std::shared_ptr<adnetworks::AdmobStandIn> sdk_ = std::make_shared<adnetworks::AdmobStandIn>();
    AdapterReports reports_{"ADMOB"};
    std::shared_ptr<adnetworks::FullScreenAd> shownInters_, shownReward_;
    int rewardRequest_ = 0;  // the rewarded load whose answer still counts
    MainThreadGuard guard_;
};

}  // namespace PlenkoGames::Admob
