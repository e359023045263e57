#pragma once

#include <functional>

#include "ads/FullScreenWatch.h"

// What the three network adapters report alike: their SDK's start to the ads
// root, a failed banner or rewarded load to the orchestrator's backups, and
// for their interstitial and rewarded ads each show watched from show to
// close, the close and the reward reported once, and the watchdog that closes
// a creative gone without its report. Each network's own callbacks, error
// codes and quirks stay in its adapter.
class AdapterReports {
public:
    FullScreenWatch interstitial, rewarded;

    // For the SDK's initialisation callback: logs `line`, then tells the root.
    static std::function<void()> Initialized(const char* line);
    static void BackupBanner();
    static void BackupReward();
    static void BannerDestroyed();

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
};
