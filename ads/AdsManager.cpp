#include "ads/AdsManager.h"

#include <array>

#include "ads/AdNetworkPump.h"
#include "ads/AdNetworks.h"
#include "ads/AdsSettings.h"
#include "engine/core/Log.h"
#include "timers/TimeManager.h"

namespace PlenkoGames::AdsManager {
namespace {

using PlenkoGames::TimeManager::TimeManager;

// What each step of a waterfall falls back to when the document names no
// known network: first, backup 1, backup 2.
const std::array<std::string, 3> kStepDefaults = {"ADMOB", "APPLOVIN", "UNITY"};

}  // namespace

// One format's waterfall: the document's name of each step, what a step asks
// of its network, and what the last failure leads to.
struct AdsManager::Waterfall {
    std::array<std::string AdsManager::*, 3> steps;
    void (*ask)(AdNetwork&);
    void (*exhausted)();
};

const AdsManager::Waterfall AdsManager::kBanner{
    {&AdsManager::BannerFirst, &AdsManager::BannerBackup1, &AdsManager::BannerBackup2},
    [](AdNetwork& n) { posision == Posision::TOP ? n.LoadBannerTop() : n.LoadBannerBottom(); },
    [] {}};
const AdsManager::Waterfall AdsManager::kInterstitial{
    {&AdsManager::InterstitialFirst, &AdsManager::InterstitialBackup1,
     &AdsManager::InterstitialBackup2},
    [](AdNetwork& n) { n.ShowInterstitial(); },
    [] {
        if (showImagePromotion) showImagePromotion();
    }};
const AdsManager::Waterfall AdsManager::kReward{
    {&AdsManager::RewardFirst, &AdsManager::RewardBackup1, &AdsManager::RewardBackup2},
    [](AdNetwork& n) { n.LoadReward(); },
    [] { Fire(CallBack.Reward.OnFailedLoad); }};

const std::string& AdsManager::NetworkFor(const std::string& ads, const std::string& defaultAds) {
    for (const AdNetworks::Entry& network : AdNetworks::All())
        if (ads == network.name) return network.name;
    return defaultAds;
}

void AdsManager::Ask(const Waterfall& format, const std::string& ads,
                     const std::string& defaultAds) {
    // A named network without adapter ends the request: nothing moves on.
    if (AdNetwork* network = AdNetworks::Find(NetworkFor(ads, defaultAds))) format.ask(*network);
}

// Each state names the step the next failure leads to: Backup1, Backup2, then the end.
template <typename Step>
void AdsManager::NextStep(const Waterfall& format, Step& state) {
    const int step = static_cast<int>(state) + 1;
    if (step >= int(kStepDefaults.size())) {
        format.exhausted();
        return;
    }
    state = static_cast<Step>(step);
    Ask(format, this->*format.steps[step], kStepDefaults[step]);
}

void AdsManager::OnCreate() {
    instance = this;
}

void AdsManager::OnEnable() {
    CallBack.Banner.OnDestroyed = [] {
        if (instance) instance->OnDestroyBanner_All();
    };
    CallBack.Interstitial.OnFailedShow = [] {
        if (instance) instance->OnFailedIntersShowALL();
    };
    CallBack.Interstitial.OnClosed = [] {
        if (instance) instance->OnClosedInterstitial();
    };
    AdsSettings* root = AdsSettings::instance.get();
    if (!root) return;
    useBannerTime = root->settings.useTimeBanner;
    bannerTime = root->settings.timeBanner;
    useIntersTime = root->settings.useTimeInterstitial;
    intersTime = root->settings.timeInterstitial;
    skipFirstInterstitial = root->settings.skipFirstInterstitial;
    const auto& u = root->Units;
    BannerFirst = u.BannerFirst, BannerBackup1 = u.BannerBackup1, BannerBackup2 = u.BannerBackup2;
    InterstitialFirst = u.InterstitialFirst, InterstitialBackup1 = u.InterstitialBackup1,
    InterstitialBackup2 = u.InterstitialBackup2;
    RewardFirst = u.RewardFirst, RewardBackup1 = u.RewardBackup1, RewardBackup2 = u.RewardBackup2;
}

void AdsManager::OnStart() {
    engine::SceneObject& root =
        AdsSettings::instance ? AdsSettings::instance->gameObject() : gameObject();
    if (!root.GetComponent<AdNetworkPump>()) root.AddComponent<AdNetworkPump>();
    if (!networksOff && !AdsSettings::ServerUnit::NoAdsMode.Get()) AdNetworks::AttachMissing(root);
    if (TimeManager* timers = TimeManager::instance.get()) {
        if (useBannerTime) timers->AddTimeWithDate(nameBanner, bannerTime);
        if (useIntersTime) timers->AddTimeWithDate(nameInsters, intersTime);
    }
}

void AdsManager::OnDestroy() {
    DestroyBannerCallBack();
    DestroyInterstitialCallBack();
    DestroyRewardCallBack();
    if (instance.get() == this) instance.Reset();
}

bool AdsManager::PauseRunning(bool use, const std::string& name) const {
    TimeManager* timers = TimeManager::instance.get();
    return use && timers && timers->CheckTimeWithDate(name);
}

// --- banner -------------------------------------------------------------------

void AdsManager::BannerScreen(bool up, const void* screen) {
    if (!up && screen && screen != bannerScreen_) return;  // another screen's now
    bannerScreenUp_ = up;
    bannerScreen_ = up ? screen : nullptr;
    if (!up && instance) instance->DestroyBanner();
}

void AdsManager::LoadBanner(Posision pos) {
    posision = pos;
    bannerBackup = BannerBackup::Backup1;
    if (!bannerScreenUp_ || PauseRunning(useBannerTime, nameBanner)) return;
    LoadBannerAds(BannerFirst, kStepDefaults[0]);
}

void AdsManager::LoadBannerAds(const std::string& ads, const std::string& defaultAds) {
    Ask(kBanner, ads, defaultAds);
}

void AdsManager::OnBackupBanner() {
    if (!bannerScreenUp_) return;  // the screen that asked has gone
    NextStep(kBanner, bannerBackup);
}

void AdsManager::ShowBanner() {
    AdNetworks::ForEach([](AdNetwork& n) { n.ShowBanner(); });
}

void AdsManager::HideBanner() {
    AdNetworks::ForEach([](AdNetwork& n) { n.HideBanner(); });
}

void AdsManager::DestroyBanner() {
    AdNetworks::ForEach([](AdNetwork& n) { n.DestroyBanner(); });
}

void AdsManager::OnDestroyBanner_All() {
    if (!useBannerTime) return;
    if (TimeManager* timers = TimeManager::instance.get()) timers->StartTimeWithDate(nameBanner);
}

// --- interstitial -------------------------------------------------------------

void AdsManager::LoadInterstitial() {
    if (PauseRunning(useIntersTime, nameInsters)) return;
    // Every network preloads; the waterfall applies to the show.
    AdNetworks::ForEach([](AdNetwork& n) { n.LoadInterstitial(); });
    intersShown = false;
}

void AdsManager::ShowInterstitial() {
    if (intersShown) return;
    // The skipped first page starts no pause: the pause runs from the close of
    // the last ad shown.
    if (skipFirstInterstitial && !firstInterstitialSkipped) {
        intersShown = true;
        firstInterstitialSkipped = true;
        engine::Log::Info("No interstitial on the first page of the run");
        return;
    }
    // The painting screen preloads the next ad while this one is still up,
    // before its close starts the pause, so the pause is asked here too. A
    // page within it is not marked: the first page after it shows its ad.
    if (PauseRunning(useIntersTime, nameInsters)) return;
    backupInterstitial = BackupInters::Backup1;
    intersShown = true;
    ShowInters(InterstitialFirst, kStepDefaults[0]);
}

void AdsManager::ShowInters(const std::string& ads, const std::string& defaultAd) {
    Ask(kInterstitial, ads, defaultAd);
}

void AdsManager::OnFailedIntersShowALL() {
    engine::Log::Warning("On Backup Show");
    NextStep(kInterstitial, backupInterstitial);
}

void AdsManager::OnClosedInterstitial() {
    if (!useIntersTime) return;
    if (TimeManager* timers = TimeManager::instance.get()) timers->StartTimeWithDate(nameInsters);
}

// --- rewarded -----------------------------------------------------------------

void AdsManager::LoadReward() {
    backupReward = BackupReward::Backup1;
    LoadRewadrdAds(RewardFirst, kStepDefaults[0]);
}

void AdsManager::CancelReward() {
    AdNetworks::ForEach([](AdNetwork& n) { n.DestroyReward(); });
}

void AdsManager::LoadRewadrdAds(const std::string& Ads, const std::string& defaultAds) {
    Ask(kReward, Ads, defaultAds);
}

void AdsManager::OnBackupReward() {
    NextStep(kReward, backupReward);
}

void AdsManager::DestroyBannerCallBack() {
    CallBack.Banner = {};
}
void AdsManager::DestroyInterstitialCallBack() {
    CallBack.Interstitial = {};
}
void AdsManager::DestroyRewardCallBack() {
    CallBack.Reward = {};
}

}  // namespace PlenkoGames::AdsManager
