#pragma once

#include <functional>
#include <string>

#include "ads/FullScreenWatch.h"

namespace PlenkoGames::AdsManager {
class AdNetwork;
}

// What the network adapters report alike: their SDK's start to the ads root,
// a banner that loaded (destroyed at once while no screen shows banners), a
// failed banner or rewarded load to the orchestrator's backups, and for their
// interstitial and rewarded ads each show watched from show to close, the
// close and the reward reported once, and the watchdog that closes a creative
// gone without its report. Each network's own callbacks, error codes and
// quirks stay in its adapter. The last report of each network is kept for
// the ads test screen.
class AdapterReports {
public:
    explicit AdapterReports(std::string network) : network_(std::move(network)) {}

    FullScreenWatch interstitial, rewarded;

    // For the SDK's initialisation callback: logs `line`, then tells the root.
    std::function<void()> Initialized(const char* line);
    void BannerLoaded(PlenkoGames::AdsManager::AdNetwork& adapter);
    void BackupBanner();
    void BannerDestroyed();
    void InterstitialLoaded(bool filled);  // nothing reaches the orchestrator
    void RewardLoaded();
    void BackupReward();

    void InterstitialShowFailed();  // the watch ends; the orchestrator tries its next network
    void RewardShowFailed();
    // The first close report of a show reaches the orchestrator; later ones do not.
    void InterstitialClosed();
    void RewardClosed();
    void RewardEarned();  // once a show, before or after its close

    // Once a frame. A creative gone without its close report is closed here
    // after the watch's grace, with a warning: by `close`, or when that is
    // empty by the plain report above.
    struct Overdue {
        const char* warning;
        std::function<void()> close;
    };
    void Watchdog(bool creativeUp, const Overdue& interstitialOverdue,
                  const Overdue& rewardedOverdue);

    // What `network` reported last ("" before its first report).
    static std::string Last(const std::string& network);

private:
    void Note(const char* what) const;

    std::string network_;
};
