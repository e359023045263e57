#include "ads/AdapterReports.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
using PlenkoGames::AdsManager::AdsManager;
using PlenkoGames::AdsManager::Fire;
}  // namespace

std::function<void()> AdapterReports::Initialized(const char* line) {
    return [line] {
        engine::Log::Warning(line);
        if (AdsSettings::instance) AdsSettings::instance->InitializeAds();
    };
}

void AdapterReports::BackupBanner() {
    if (AdsManager::instance) AdsManager::instance->OnBackupBanner();
}

void AdapterReports::BackupReward() {
    if (AdsManager::instance) AdsManager::instance->OnBackupReward();
}

void AdapterReports::BannerDestroyed() {
    Fire(AdsManager::CallBack.Banner.OnDestroyed);
}

void AdapterReports::InterstitialShowFailed() {
    interstitial.Cancel();
    Fire(AdsManager::CallBack.Interstitial.OnFailedShow);
}

void AdapterReports::RewardShowFailed() {
    rewarded.Cancel();
    Fire(AdsManager::CallBack.Reward.OnFailedShow);
}

void AdapterReports::InterstitialClosed() {
    if (interstitial.TakeClose()) Fire(AdsManager::CallBack.Interstitial.OnClosed);
}

void AdapterReports::RewardClosed() {
    if (rewarded.TakeClose()) Fire(AdsManager::CallBack.Reward.OnClosed);
}

void AdapterReports::RewardEarned() {
    if (rewarded.TakeReward()) Fire(AdsManager::CallBack.Reward.OnEarned);
}

void AdapterReports::Watchdog(bool creativeUp, const Overdue& interstitialOverdue,
                              const Overdue& rewardedOverdue) {
    const float dt = engine::Time::unscaledDeltaTime();
    if (interstitial.Overdue(creativeUp, dt)) {
        engine::Log::Warning(interstitialOverdue.warning);
        interstitialOverdue.close ? interstitialOverdue.close() : InterstitialClosed();
    }
    if (rewarded.Overdue(creativeUp, dt)) {
        engine::Log::Warning(rewardedOverdue.warning);
        rewardedOverdue.close ? rewardedOverdue.close() : RewardClosed();
    }
}
