/*
 * Turns the orchestrator's ad requests into calls on the MAX SDK, and the SDK's events into
 * reports through reports_. OnCreate sets the consent flags, takes the key and unit ids from the
 * settings, then starts the SDK. A rewarded ad goes on screen as soon as it loads, while an
 * interstitial waits for ShowInterstitial. CekBanner and rewardWanted_ decide which banner and
 * rewarded calls still have an effect.
 */
#include "ads/networks/applovin/Applovin.h"

#include "ads/AdsSettings.h"
#include "ads/CMPDataAccess.h"

namespace PlenkoGames::Applovin {

void Applovin::OnCreate() {
    instance = this;
    GdprApplovin();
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
    // The SDK takes consent while the CMP answers refusal, hence the negation. ApplyConsent runs
    // this method again to pass on a later choice.
    sdk_->SetHasUserConsent(!Plenko::CMP::CMPDataAccess::PurposeConsentsRefused());
}

// The handlers capture this, so OnDestroy has to clear them.
void Applovin::Initialize() {
    auto& sdk = *sdk_;
    sdk.SetSdkKey(_SdkKey);
    sdk.Initialize(guard_.Wrap(reports_.Initialized("MAX SDK Initialized")));
    sdk.interstitialEvents.onAdHidden = guard_.Wrap([this](std::string) { InterstitialHidden(); });
    sdk.interstitialEvents.onAdDisplayFailed =
        guard_.Wrap([this](std::string, adnetworks::MaxError) { reports_.interstitial.Cancel(); });
    sdk.rewardedEvents.onAdLoaded = guard_.Wrap([this](std::string) { ShowReward(); });
    // The flag drops before the backup is asked for, so a second failure of the same request asks
    // for no other.
    sdk.rewardedEvents.onAdLoadFailed = guard_.Wrap([this](std::string, adnetworks::MaxError) {
        if (!rewardWanted_) return;  // dropped while loading
        rewardWanted_ = false;
        reports_.BackupReward();
    });
    sdk.rewardedEvents.onAdDisplayFailed =
        guard_.Wrap([this](std::string, adnetworks::MaxError) { reports_.RewardShowFailed(); });
    sdk.rewardedEvents.onAdHidden = guard_.Wrap([this](std::string) { RewardHidden(); });
    // The reward is granted when the network reports the ad's revenue.
    sdk.rewardedEvents.onAdRevenuePaid =
        guard_.Wrap([this](std::string) { reports_.RewardEarned(); });
    sdk.interstitialEvents.onAdLoaded =
        guard_.Wrap([this](std::string) { reports_.InterstitialLoaded(true); });
    sdk.interstitialEvents.onAdLoadFailed = guard_.Wrap(
        [this](std::string, adnetworks::MaxError) { reports_.InterstitialLoaded(false); });
    // CekBanner must be set before ShowBanner, which does nothing without it.
    sdk.bannerEvents.onAdLoaded = guard_.Wrap([this](std::string) {
        CekBanner = true;
        reports_.BannerLoaded(*this);
        ShowBanner();
    });
    sdk.bannerEvents.onAdLoadFailed = guard_.Wrap([this](std::string, adnetworks::MaxError) {
        reports_.BackupBanner();
        CekBanner = false;
    });
}

void Applovin::OnDestroy() {
    sdk_->interstitialEvents = {};
    sdk_->rewardedEvents = {};
    sdk_->bannerEvents = {};
    if (instance.get() == this) instance.Reset();
}

// A loaded banner keeps its place: asking for the top while one is loaded at the bottom changes
// nothing until DestroyBanner.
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
void Applovin::DestroyBanner() {
    // A banner still loading goes too, or it would turn up on the next screen;
    // only one that loaded is reported.
    sdk_->DestroyBanner(_Banner);
    if (!CekBanner) return;
    CekBanner = false;
    reports_.BannerDestroyed();
}

void Applovin::LoadInterstitial() {
    sdk_->LoadInterstitial(_Inters);
}

// The watch begins only if the network is really showing, so a show that fails at once leaves no
// watch open.
void Applovin::ShowInterstitial() {
    if (!sdk_->IsInterstitialReady(_Inters)) {
        reports_.InterstitialShowFailed();
        return;
    }
    sdk_->ShowInterstitial(_Inters);
    if (sdk_->network().IsShowing()) reports_.interstitial.Begin();
}

void Applovin::InterstitialHidden() {
    reports_.InterstitialClosed();
}

void Applovin::LoadReward() {
    rewardWanted_ = true;
    sdk_->LoadRewardedAd(_Reward);
}

// Both the load event and the orchestrator come here. The flag is used up by the show, so one
// LoadReward gives at most one; if the ad is not ready, the flag stays set for the load event.
void Applovin::ShowReward() {
    if (!rewardWanted_ || !sdk_->IsRewardedAdReady(_Reward)) return;
    rewardWanted_ = false;
    reports_.RewardLoaded();
    reports_.rewarded.Begin();  // the revenue report may come before the show returns
    sdk_->ShowRewardedAd(_Reward);
}

void Applovin::RewardHidden() {
    reports_.RewardClosed();
}

void Applovin::OnUpdate() {
    reports_.Watchdog(sdk_->network().IsShowing(),
                      {"MAX interstitial hidden without a report; closing it here.", {}},
                      {"MAX rewarded ad hidden without a report; closing it here.", {}});
}

}  // namespace PlenkoGames::Applovin
