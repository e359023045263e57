/*
 * Runs AppLovin MAX banners, interstitials and rewarded ads and turns the SDK's events into the
 * orchestrator's callbacks. Creation sets the privacy flags, copies the ids from the ads root and
 * starts the SDK, whose completion calls the root's InitializeAds. A banner or rewarded ad is
 * shown from its own load event, while an interstitial waits for ShowInterstitial. The frame
 * update closes full-screen ads whose hidden event did not come.
 */
#include "ads/Applovin.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/CMPDataAccess.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace PlenkoGames::Applovin {
namespace {
using PlenkoGames::AdsManager::AdsManager;
using PlenkoGames::AdsManager::Fire;
}  // namespace

void Applovin::OnCreate() {
    instance = this;
    // The privacy flags are set before Initialize starts the SDK, so they already hold when it
    // comes up.
    GdprApplovin();
    // Without an ads root the ids stay empty, and Initialize still runs.
    if (AdsSettings* root = AdsSettings::instance.get()) {
        _SdkKey = root->Applovin.sdkKey;
        _Banner = root->Applovin.bannerId;
        _Inters = root->Applovin.interstitialId;
        _Reward = root->Applovin.rewardId;
    }
    Initialize();
}

void Applovin::GdprApplovin() {
    // A children's app: the user counts as age-restricted and nothing is
    // sold, so no ad is personalised.
    sdk_->SetIsAgeRestrictedUser(true);
    sdk_->SetDoNotSell(true);
    // The helper answers "refused", hence the negation: a stored purpose string of "0111111111" is
    // a refusal and passes false here.
    sdk_->SetHasUserConsent(!Plenko::CMP::CMPDataAccess::PurposeConsentsRefused());
}

void Applovin::Initialize() {
    auto& sdk = *sdk_;
    sdk.SetSdkKey(_SdkKey);
    sdk.Initialize(guard_.Wrap([] {
        engine::Log::Warning("MAX SDK Initialized");
        if (AdsSettings::instance) AdsSettings::instance->InitializeAds();
    }));
    sdk.interstitialEvents.onAdHidden = guard_.Wrap([this](std::string) { InterstitialHidden(); });
    sdk.interstitialEvents.onAdDisplayFailed =
        guard_.Wrap([this](std::string, adnetworks::MaxError) { intersWatch_.Cancel(); });
    sdk.rewardedEvents.onAdLoaded = guard_.Wrap([this](std::string) { ShowReward(); });
    sdk.rewardedEvents.onAdLoadFailed = guard_.Wrap([](std::string, adnetworks::MaxError) {
        if (AdsManager::instance) AdsManager::instance->OnBackupReward();
    });
    sdk.rewardedEvents.onAdDisplayFailed = guard_.Wrap([this](std::string, adnetworks::MaxError) {
        rewardWatch_.Cancel();
        Fire(AdsManager::CallBack.Reward.OnFailedShow);
    });
    sdk.rewardedEvents.onAdHidden = guard_.Wrap([this](std::string) { RewardHidden(); });
    // The reward is granted when the network reports the ad's revenue.
    sdk.rewardedEvents.onAdRevenuePaid = guard_.Wrap([this](std::string) {
        // TakeReward decides whether this report counts; OnEarned is not fired when it says no.
        if (rewardWatch_.TakeReward()) Fire(AdsManager::CallBack.Reward.OnEarned);
    });
    sdk.bannerEvents.onAdLoaded = guard_.Wrap([this](std::string) {
        // The flag has to be raised first, because ShowBanner does nothing while it is false.
        CekBanner = true;
        ShowBanner();
    });
    sdk.bannerEvents.onAdLoadFailed = guard_.Wrap([](std::string, adnetworks::MaxError) {
        if (AdsManager::instance) AdsManager::instance->OnBackupBanner();
        CekBanner = false;
    });
}

void Applovin::OnDestroy() {
    // The handlers capture this adapter, and the SDK object is shared and could outlive it, so
    // they are cleared here.
    sdk_->interstitialEvents = {};
    sdk_->rewardedEvents = {};
    sdk_->bannerEvents = {};
    // A newer adapter may have taken the static; only this one's own entry is cleared.
    if (instance.get() == this) instance.Reset();
}

// A loaded banner stays where it is: asking for the other edge has no effect until DestroyBanner
// has cleared the flag.
void Applovin::LoadBanner(bool top) {
    if (CekBanner) return;
    sdk_->SetBannerWidth(_Banner, 320);
    sdk_->CreateBanner(_Banner, top);
}

void Applovin::ShowBanner() {
    if (CekBanner) sdk_->ShowBanner(_Banner);
}
void Applovin::HideBanner() {
    if (CekBanner) sdk_->HideBanner(_Banner);
}
// Clearing the flag lets LoadBanner create a banner again. OnDestroyed is fired only if a banner
// was loaded.
void Applovin::DestroyBanner() {
    if (!CekBanner) return;
    sdk_->DestroyBanner(_Banner);
    CekBanner = false;
    Fire(AdsManager::CallBack.Banner.OnDestroyed);
}

void Applovin::LoadInterstitial() {
    sdk_->LoadInterstitial(_Inters);
}

void Applovin::ShowInterstitial() {
    if (!sdk_->IsInterstitialReady(_Inters)) {
        Fire(AdsManager::CallBack.Interstitial.OnFailedShow);
        return;
    }
    sdk_->ShowInterstitial(_Inters);
    // The watch begins only if the ad really came up, so a show that failed does not leave
    // OnUpdate waiting for a close.
    if (sdk_->network().IsShowing()) intersWatch_.Begin();
}

// Both the hidden event and OnUpdate end here; TakeClose decides whether OnClosed is still due.
void Applovin::InterstitialHidden() {
    if (intersWatch_.TakeClose()) Fire(AdsManager::CallBack.Interstitial.OnClosed);
}

void Applovin::LoadReward() {
    sdk_->LoadRewardedAd(_Reward);
}

void Applovin::ShowReward() {
    if (!sdk_->IsRewardedAdReady(_Reward)) return;
    rewardWatch_.Begin();  // the revenue report may come before the show returns
    sdk_->ShowRewardedAd(_Reward);
}

void Applovin::RewardHidden() {
    if (rewardWatch_.TakeClose()) Fire(AdsManager::CallBack.Reward.OnClosed);
}

void Applovin::OnUpdate() {
    // Unscaled time keeps the wait running while the game's time scale is zero.
    const float dt = engine::Time::unscaledDeltaTime();
    const bool up = sdk_->network().IsShowing();
    if (intersWatch_.Overdue(up, dt)) {
        engine::Log::Warning("MAX interstitial hidden without a report; closing it here.");
        InterstitialHidden();
    }
    if (rewardWatch_.Overdue(up, dt)) {
        engine::Log::Warning("MAX rewarded ad hidden without a report; closing it here.");
        RewardHidden();
    }
}

}  // namespace PlenkoGames::Applovin
