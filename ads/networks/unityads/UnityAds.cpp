/*
 * Connects Unity Ads placements to the orchestrator's reports. Interstitial and rewarded ads share
 * Load and Show, whose listeners tell them apart by comparing the returned id with _inters and
 * _reward. A rewarded ad that loads while still wanted is shown at once; an interstitial waits for
 * ShowInterstitial. Banners have their own pair of callbacks, and OnUpdate looks for ads that
 * ended without a report.
 */
#include "ads/networks/unityads/UnityAds.h"

#include "ads/AdsSettings.h"
#include "ads/CMPDataAccess.h"
#include "engine/core/Log.h"

namespace PlenkoGames::UnityAds {
namespace {
namespace sdkns = adnetworks::unityads;
}  // namespace

// The privacy metadata goes in before Initialize, so the SDK starts with it. Without a settings
// root, test mode stays off.
void UnityAds::OnCreate() {
    instance = this;
    GdprUnityAds();
    AdsSettings* root = AdsSettings::instance.get();
    std::string gameId;
    bool test = false;
    if (root) {
        _banner = root->UnityAds.bannerId;
        _inters = root->UnityAds.interstitialId;
        _reward = root->UnityAds.rewardId;
        gameId = root->UnityAds.GameId;
        test = root->testAds;
    }
    sdk_->Initialize(gameId, test, guard_.Wrap(reports_.Initialized("Unity Ads initialization.")),
                     guard_.Wrap([](sdkns::InitializationError error, std::string message) {
                         engine::Log::Warning(std::string("Unity Ads Initialization Failed: ") +
                                              sdkns::Name(error) + " - " + message);
                     }));
}

void UnityAds::GdprUnityAds() {
    // A children's app: the user is under the age limit and gets no
    // behavioural ads.
    sdk_->SetMetaData("privacy", "useroveragelimit", "false");
    sdk_->SetMetaData("user", "nonbehavioral", "true");
    sdk_->SetMetaData("gdpr", "consent",
                      Plenko::CMP::CMPDataAccess::PurposeConsentsRefused() ? "false" : "true");
}

void UnityAds::OnDestroy() {
    DestroyBanner();
    if (instance.get() == this) instance.Reset();
}

// Each load arms OnFailedLoadBanner again and the first failure disarms it: two failures after one
// load ask for one backup.
void UnityAds::LoadBanner(bool top) {
    sdk_->SetBannerPosition(top);
    OnFailedLoadBanner = true;
    sdk_->LoadBanner(_banner, guard_.Wrap([this] {
        reports_.BannerLoaded(*this);
        ShowBanner();
    }),
                     guard_.Wrap([this](std::string) {
                         if (!OnFailedLoadBanner) return;  // one backup per load
                         OnFailedLoadBanner = false;
                         reports_.BackupBanner();
                     }));
}

void UnityAds::ShowBanner() {
    if (sdk_->IsBannerLoaded()) sdk_->ShowBanner(_banner);
}
void UnityAds::HideBanner() {
    sdk_->HideBanner(false);
}
// The loaded state is read first, because HideBanner(true) drops the banner and the answer with
// it. HideBanner above passes false, which keeps the banner for a later ShowBanner.
void UnityAds::DestroyBanner() {
    // As for the other networks: a banner still loading goes too, unreported.
    const bool loaded = sdk_->IsBannerLoaded();
    sdk_->HideBanner(true);
    if (loaded) reports_.BannerDestroyed();
}

void UnityAds::LoadInterstitial() {
    Load(_inters);
}
void UnityAds::LoadReward() {
    rewardWanted_ = true;
    Load(_reward);
}
void UnityAds::ShowInterstitial() {
    Show(_inters);
}
void UnityAds::ShowReward() {
    Show(_reward);
}

// Interstitial answers are reported whenever they come. If DestroyReward is called while a
// rewarded ad loads, its answer is ignored either way: no show on success and no backup on
// failure.
void UnityAds::Load(const std::string& placement) {
    adnetworks::UnityAdsStandIn::LoadListener listener;
    // A rewarded answer counts only while its ad is still wanted.
    listener.onUnityAdsAdLoaded = guard_.Wrap([this](std::string id) {
        if (id == _inters) reports_.InterstitialLoaded(true);
        if (id != _reward || !rewardWanted_) return;
        // Cleared before the show, so a repeated load event cannot show the ad twice.
        rewardWanted_ = false;
        reports_.RewardLoaded();
        ShowReward();
    });
    listener.onUnityAdsFailedToLoad =
        guard_.Wrap([this](std::string id, sdkns::LoadError, std::string) {
            if (id == _inters) reports_.InterstitialLoaded(false);
            if (id != _reward || !rewardWanted_) return;
            rewardWanted_ = false;
            reports_.BackupReward();
        });
    sdk_->Load(placement, listener);
}

// The listener keeps a reference to the chosen watch, which is part of reports_ and so outlives
// this call.
void UnityAds::Show(const std::string& placement) {
    FullScreenWatch& watch = placement == _reward ? reports_.rewarded : reports_.interstitial;
    adnetworks::UnityAdsStandIn::ShowListener listener;
    listener.onUnityAdsShowComplete = guard_.Wrap(
        [this](std::string id, sdkns::CompletionState state) { OnShowComplete(id, state); });
    listener.onUnityAdsShowFailure =
        guard_.Wrap([this, &watch](std::string id, sdkns::ShowError, std::string) {
            watch.Cancel();
            if (id == _inters) reports_.InterstitialShowFailed();
            if (id == _reward) reports_.RewardShowFailed();
        });
    // Begin comes before the SDK call, since a failure may be reported during it; the other order
    // would start the watch after its Cancel.
    watch.Begin();
    sdk_->Show(placement, listener);
}

// For a rewarded ad, COMPLETED reports the reward and then the close, while SKIPPED reports just
// the close. Another state reports nothing here.
void UnityAds::OnShowComplete(const std::string& placement, sdkns::CompletionState state) {
    using State = sdkns::CompletionState;
    if (placement == _inters && (state == State::COMPLETED || state == State::SKIPPED)) {
        reports_.InterstitialClosed();
    } else if (placement == _reward && (state == State::COMPLETED || state == State::SKIPPED)) {
        // Only a fully watched ad earns the reward.
        if (state == State::COMPLETED) reports_.RewardEarned();
        reports_.RewardClosed();
    }
}

void UnityAds::OnUpdate() {
    reports_.Watchdog(sdk_->network().IsShowing(),
                      {"Unity Ads interstitial ended without a report; closing it here.", {}},
                      {"Unity Ads rewarded ad ended without a report; closing it here.", {}});
}

}  // namespace PlenkoGames::UnityAds
