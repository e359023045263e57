/*
 * Connects the ads manager to Unity Ads: it starts the SDK, loads and shows the three formats and
 * turns the SDK's reports into the manager's callbacks. Privacy data is set first, then the SDK is
 * initialised, and its success report lets AdsSettings begin loading ads. Banners and rewarded ads
 * are shown as soon as they are loaded; an interstitial waits for ShowInterstitial. Each
 * full-screen format has a watch that begins with the show, and OnUpdate uses it to close an ad
 * whose end was not reported.
 */
#include "ads/UnityAds.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/CMPDataAccess.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace PlenkoGames::UnityAds {
namespace {
using PlenkoGames::AdsManager::AdsManager;
using PlenkoGames::AdsManager::Fire;
namespace sdkns = adnetworks::unityads;
}  // namespace

void UnityAds::OnCreate() {
    instance = this;
    // Before Initialize, so that the SDK has the privacy data when it starts.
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
    sdk_->Initialize(gameId, test, guard_.Wrap([] {
        engine::Log::Warning("Unity Ads initialization.");
        // Looked up again, not taken from root: the settings object may be gone by the time the
        // SDK answers.
        if (AdsSettings::instance) AdsSettings::instance->InitializeAds();
    }),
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
    // A newer adapter may have put itself in instance, and it must stay there.
    if (instance.get() == this) instance.Reset();
}

void UnityAds::LoadBanner(bool top) {
    sdk_->SetBannerPosition(top);
    OnFailedLoadBanner = true;
    sdk_->LoadBanner(_banner, guard_.Wrap([this] { ShowBanner(); }),
                     guard_.Wrap([this](std::string) {
                         if (!OnFailedLoadBanner) return;  // one backup per load
                         // Cleared before the backup is asked for: if that leads back to
                         // LoadBanner, the flag is set for the new load, and clearing it
                         // afterwards would drop that load's failure.
                         OnFailedLoadBanner = false;
                         if (AdsManager::instance) AdsManager::instance->OnBackupBanner();
                     }));
}

void UnityAds::ShowBanner() {
    if (sdk_->IsBannerLoaded()) sdk_->ShowBanner(_banner);
}
void UnityAds::HideBannerAd() {
    // False keeps the loaded banner, so ShowBanner can bring it back without a load; DestroyBanner
    // passes true.
    sdk_->HideBanner(false);
}
void UnityAds::DestroyBanner() {
    // No banner, no report: OnDestroyed fires only for one that was loaded.
    if (!sdk_->IsBannerLoaded()) return;
    sdk_->HideBanner(true);
    Fire(AdsManager::CallBack.Banner.OnDestroyed);
}

void UnityAds::LoadInterstitial() {
    Load(_inters);
}
void UnityAds::LoadReward() {
    Load(_reward);
}
void UnityAds::ShowInterstitial() {
    Show(_inters);
}
void UnityAds::ShowReward() {
    Show(_reward);
}

// One listener serves both formats and sorts reports by placement id. A loaded interstitial needs
// nothing here, and a failed one asks for no backup.
void UnityAds::Load(const std::string& placement) {
    adnetworks::UnityAdsStandIn::LoadListener listener;
    listener.onUnityAdsAdLoaded = guard_.Wrap([this](std::string id) {
        if (id == _reward) ShowReward();
    });
    listener.onUnityAdsFailedToLoad =
        guard_.Wrap([this](std::string id, sdkns::LoadError, std::string) {
            if (id == _reward && AdsManager::instance) AdsManager::instance->OnBackupReward();
        });
    sdk_->Load(placement, listener);
}

void UnityAds::Show(const std::string& placement) {
    // The failure callback below captures this reference. It names a member, not a local object,
    // so it stays valid after Show returns.
    FullScreenWatch& watch = placement == _reward ? rewardWatch_ : intersWatch_;
    adnetworks::UnityAdsStandIn::ShowListener listener;
    listener.onUnityAdsShowComplete = guard_.Wrap(
        [this](std::string id, sdkns::CompletionState state) { OnShowComplete(id, state); });
    listener.onUnityAdsShowFailure =
        guard_.Wrap([this, &watch](std::string id, sdkns::ShowError, std::string) {
            // Stops the watch first, or OnUpdate could later report the close of an ad that did
            // not open.
            watch.Cancel();
            if (id == _inters) Fire(AdsManager::CallBack.Interstitial.OnFailedShow);
            if (id == _reward) Fire(AdsManager::CallBack.Reward.OnFailedShow);
        });
    // Begun before the call, so a report made from inside Show finds the watch running.
    watch.Begin();
    sdk_->Show(placement, listener);
}

// The reward goes out before the close. COMPLETED gives OnEarned and then OnClosed; SKIPPED gives
// OnClosed alone. TakeClose guards the close here and in OnUpdate.
void UnityAds::OnShowComplete(const std::string& placement, sdkns::CompletionState state) {
    using State = sdkns::CompletionState;
    if (placement == _inters && (state == State::COMPLETED || state == State::SKIPPED)) {
        if (intersWatch_.TakeClose()) Fire(AdsManager::CallBack.Interstitial.OnClosed);
    } else if (placement == _reward && (state == State::COMPLETED || state == State::SKIPPED)) {
        if (state == State::COMPLETED && rewardWatch_.TakeReward())
            Fire(AdsManager::CallBack.Reward.OnEarned);
        if (rewardWatch_.TakeClose()) Fire(AdsManager::CallBack.Reward.OnClosed);
    }
}

void UnityAds::OnUpdate() {
    // Unscaled time, so the watches keep counting while the game's time is stopped.
    const float dt = engine::Time::unscaledDeltaTime();
    const bool up = sdk_->network().IsShowing();
    if (intersWatch_.Overdue(up, dt)) {
        engine::Log::Warning("Unity Ads interstitial ended without a report; closing it here.");
        if (intersWatch_.TakeClose()) Fire(AdsManager::CallBack.Interstitial.OnClosed);
    }
    if (rewardWatch_.Overdue(up, dt)) {
        engine::Log::Warning("Unity Ads rewarded ad ended without a report; closing it here.");
        // Without a completion report there is no proof of a full view, so OnEarned is not fired.
        if (rewardWatch_.TakeClose()) Fire(AdsManager::CallBack.Reward.OnClosed);
    }
}

}  // namespace PlenkoGames::UnityAds
