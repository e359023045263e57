/*
 * Records what the adapters report and passes it on: failed banner and rewarded loads go to
 * AdsManager's backups, failed shows, closes and rewards to AdsManager::CallBack. Closes and
 * rewards first pass the watch of their format, which lets one per show through. Watchdog runs
 * each frame and supplies the close when the SDK's report stays away. The notes of all networks
 * share one map, keyed by network name.
 */
#include "ads/AdapterReports.h"

#include <map>

#include "ads/AdNetwork.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

using PlenkoGames::AdsManager::AdsManager;
using PlenkoGames::AdsManager::Fire;

// A local static is built on first use, so it does not depend on the order in which files set up
// their statics. There is no lock: keep the callers on one thread.
std::map<std::string, std::string>& LastReports() {
    static std::map<std::string, std::string> reports;
    return reports;
}

}  // namespace

std::string AdapterReports::Last(const std::string& network) {
    const auto found = LastReports().find(network);
    return found == LastReports().end() ? "" : found->second;
}

void AdapterReports::Note(const char* what) const {
    LastReports()[network_] = what;
}

std::function<void()> AdapterReports::Initialized(const char* line) {
    // Keeps `this` and the bare pointer, so this object and the text must both outlive the
    // callback; a string literal does.
    return [this, line] {
        Note("initialised");
        engine::Log::Warning(line);
        if (AdsSettings::instance) AdsSettings::instance->InitializeAds();
    };
}

void AdapterReports::BannerLoaded(PlenkoGames::AdsManager::AdNetwork& adapter) {
    Note("banner loaded");
    if (AdsManager::BannerAllowed()) return;
    // Asked for on the menu, arrived on another screen: it never shows there.
    engine::Log::Info(network_ + " banner arrived while no screen shows banners; destroyed");
    adapter.DestroyBanner();
}

void AdapterReports::BackupBanner() {
    Note("banner failed to load");
    if (AdsManager::instance) AdsManager::instance->OnBackupBanner();
}

void AdapterReports::BannerDestroyed() {
    Note("banner destroyed");
    Fire(AdsManager::CallBack.Banner.OnDestroyed);
}

void AdapterReports::InterstitialLoaded(bool filled) {
    Note(filled ? "interstitial loaded" : "interstitial failed to load");
}

void AdapterReports::RewardLoaded() {
    Note("rewarded ad loaded");
}

void AdapterReports::BackupReward() {
    Note("rewarded ad failed to load");
    if (AdsManager::instance) AdsManager::instance->OnBackupReward();
}

void AdapterReports::InterstitialShowFailed() {
    Note("interstitial failed to show");
    // Ended before the event fires, so a handler that starts another show does not have its new
    // watch cancelled.
    interstitial.Cancel();
    Fire(AdsManager::CallBack.Interstitial.OnFailedShow);
}

void AdapterReports::RewardShowFailed() {
    Note("rewarded ad failed to show");
    rewarded.Cancel();
    Fire(AdsManager::CallBack.Reward.OnFailedShow);
}

void AdapterReports::InterstitialClosed() {
    // A repeated close stops here, before the note and the event. That covers an SDK report
    // arriving after the watchdog's close too.
    if (!interstitial.TakeClose()) return;
    Note("interstitial closed");
    Fire(AdsManager::CallBack.Interstitial.OnClosed);
}

void AdapterReports::RewardClosed() {
    if (!rewarded.TakeClose()) return;
    Note("rewarded ad closed");
    Fire(AdsManager::CallBack.Reward.OnClosed);
}

void AdapterReports::RewardEarned() {
    // Taken apart from the close, so a reward that comes after the close still counts, while a
    // second one does not.
    if (!rewarded.TakeReward()) return;
    Note("reward earned");
    Fire(AdsManager::CallBack.Reward.OnEarned);
}

void AdapterReports::Watchdog(bool creativeUp, const Overdue& interstitialOverdue,
                              const Overdue& rewardedOverdue) {
    // Unscaled time, so slowing or pausing the game does not stretch the grace.
    const float dt = engine::Time::unscaledDeltaTime();
    if (interstitial.Overdue(creativeUp, dt)) {
        engine::Log::Warning(interstitialOverdue.warning);
        // Without a `close` of its own the adapter gets the plain report, which still goes through
        // TakeClose.
        interstitialOverdue.close ? interstitialOverdue.close() : InterstitialClosed();
    }
    if (rewarded.Overdue(creativeUp, dt)) {
        engine::Log::Warning(rewardedOverdue.warning);
        rewardedOverdue.close ? rewardedOverdue.close() : RewardClosed();
    }
}
