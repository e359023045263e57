#include "ads/AdsManager.h"

#include "ads/AdNetworkPump.h"
#include "ads/AdmobAds.h"
#include "ads/AdsSettings.h"
#include "ads/Applovin.h"
#include "ads/UnityAds.h"
#include "engine/core/Log.h"
#include "timers/TimeManager.h"

namespace PlenkoGames::AdsManager {
namespace {

using PlenkoGames::Admob::AdmobAds;
using PlenkoGames::Applovin::Applovin;
using PlenkoGames::TimeManager::TimeManager;
using PlenkoGames::UnityAds::UnityAds;

const std::string kAdmob = "ADMOB", kApplovin = "APPLOVIN", kUnity = "UNITY";

}  // namespace

const std::string& AdsManager::NetworkFor(const std::string& ads, const std::string& defaultAds) {
    for (const std::string* name : {&kAdmob, &kApplovin, &kUnity})
        if (ads == *name) return *name;
    return defaultAds;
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
    if (!networksOff && !AdsSettings::ServerUnit::NoAdsMode.Get() &&
        !root.GetComponent<AdmobAds>()) {
        root.AddComponent<AdmobAds>();
        root.AddComponent<Applovin>();
        root.AddComponent<UnityAds>();
    }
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

void AdsManager::LoadBanner(Posision pos) {
    posision = pos;
    bannerBackup = BannerBackup::Backup1;
    if (PauseRunning(useBannerTime, nameBanner)) return;
    LoadBannerAds(BannerFirst, kAdmob);
}

void AdsManager::LoadBannerAds(const std::string& ads, const std::string& defaultAds) {
    const std::string& network = NetworkFor(ads, defaultAds);
    const bool top = posision == Posision::TOP;
    if (network == kAdmob) {
        if (AdmobAds* a = AdmobAds::instance.get())
            top ? a->LoadBannerTop() : a->LoadBannerBottom();
    } else if (network == kApplovin) {
        if (Applovin* a = Applovin::instance.get())
            top ? a->LoadBannerTop() : a->LoadBannerBottom();
    } else if (network == kUnity) {
        if (UnityAds* a = UnityAds::instance.get())
            top ? a->LoadBannerTop() : a->LoadBannerBottom();
    }
}

void AdsManager::OnBackupBanner() {
    switch (bannerBackup) {
        case BannerBackup::Backup1:
            bannerBackup = BannerBackup::Backup2;
            LoadBannerAds(BannerBackup1, kApplovin);
            break;
        case BannerBackup::Backup2:
            bannerBackup = BannerBackup::EndBackup;
            LoadBannerAds(BannerBackup2, kUnity);
            break;
        case BannerBackup::EndBackup:
            break;
    }
}

void AdsManager::ShowBanner() {
    if (AdmobAds* a = AdmobAds::instance.get()) a->ShowBanner();
    if (Applovin* a = Applovin::instance.get()) a->ShowBanner();
    if (UnityAds* a = UnityAds::instance.get()) a->ShowBanner();
}

void AdsManager::HideBanner() {
    if (AdmobAds* a = AdmobAds::instance.get()) a->HideBanner();
    if (UnityAds* a = UnityAds::instance.get()) a->HideBannerAd();
    if (Applovin* a = Applovin::instance.get()) a->HideBanner();
}

void AdsManager::DestroyBanner() {
    if (AdmobAds* a = AdmobAds::instance.get()) a->DestroyBanner();
    if (Applovin* a = Applovin::instance.get()) a->DestroyBanner();
    if (UnityAds* a = UnityAds::instance.get()) a->DestroyBanner();
}

void AdsManager::OnDestroyBanner_All() {
    if (!useBannerTime) return;
    if (TimeManager* timers = TimeManager::instance.get()) timers->StartTimeWithDate(nameBanner);
}

// --- interstitial -------------------------------------------------------------

void AdsManager::LoadInterstitial() {
    if (PauseRunning(useIntersTime, nameInsters)) return;
    if (AdmobAds* a = AdmobAds::instance.get()) a->LoadInterstitial();
    if (Applovin* a = Applovin::instance.get()) a->LoadInterstitial();
    if (UnityAds* a = UnityAds::instance.get()) a->LoadInterstitial();
    intersShown = false;
}

void AdsManager::ShowInterstitial() {
    if (intersShown) return;
    backupInterstitial = BackupInters::Backup1;
    intersShown = true;
    ShowInters(InterstitialFirst, kAdmob);
}

void AdsManager::ShowInters(const std::string& ads, const std::string& defaultAd) {
    const std::string& network = NetworkFor(ads, defaultAd);
    if (network == kAdmob) {
        if (AdmobAds* a = AdmobAds::instance.get()) a->ShowInterstitial();
    } else if (network == kApplovin) {
        if (Applovin* a = Applovin::instance.get()) a->ShowInterstitial();
    } else if (network == kUnity) {
        if (UnityAds* a = UnityAds::instance.get()) a->ShowInterstitial();
    }
}

void AdsManager::OnFailedIntersShowALL() {
    engine::Log::Warning("On Backup Show");
    switch (backupInterstitial) {
        case BackupInters::Backup1:
            backupInterstitial = BackupInters::Backup2;
            ShowInters(InterstitialBackup1, kApplovin);
            break;
        case BackupInters::Backup2:
            backupInterstitial = BackupInters::EndAds;
            ShowInters(InterstitialBackup2, kUnity);
            break;
        case BackupInters::EndAds:
            if (showImagePromotion) showImagePromotion();
            break;
    }
}

void AdsManager::OnClosedInterstitial() {
    if (!useIntersTime) return;
    if (TimeManager* timers = TimeManager::instance.get()) timers->StartTimeWithDate(nameInsters);
}

// --- rewarded -----------------------------------------------------------------

void AdsManager::LoadReward() {
    backupReward = BackupReward::Backup1;
    LoadRewadrdAds(RewardFirst, kAdmob);
}

void AdsManager::LoadRewadrdAds(const std::string& Ads, const std::string& defaultAds) {
    const std::string& network = NetworkFor(Ads, defaultAds);
    if (network == kAdmob) {
        if (AdmobAds* a = AdmobAds::instance.get()) a->LoadReward();
    } else if (network == kApplovin) {
        if (Applovin* a = Applovin::instance.get()) a->LoadReward();
    } else if (network == kUnity) {
        if (UnityAds* a = UnityAds::instance.get()) a->LoadReward();
    }
}

void AdsManager::OnBackupReward() {
    switch (backupReward) {
        case BackupReward::Backup1:
            backupReward = BackupReward::Backup2;
            LoadRewadrdAds(RewardBackup1, kApplovin);
            break;
        case BackupReward::Backup2:
            backupReward = BackupReward::EndBackup;
            LoadRewadrdAds(RewardBackup2, kUnity);
            break;
        case BackupReward::EndBackup:
            Fire(CallBack.Reward.OnFailedLoad);
            break;
    }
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
