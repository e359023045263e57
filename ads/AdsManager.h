#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace PlenkoGames::AdsManager {

enum class Posision { TOP = 0, BOTTOM = 1 };
// Each value names the step the next failure leads to.
enum class BannerBackup { Backup1 = 0, Backup2 = 1, EndBackup = 2 };
enum class BackupInters { Backup1 = 0, Backup2 = 1, EndAds = 2 };
enum class BackupReward { Backup1 = 0, Backup2 = 1, EndBackup = 2 };

using MyDelegate = std::function<void()>;

// The adapters' outcomes, one slot each; installing replaces.
struct MyCallBack {
    struct MyReward {
        MyDelegate OnEarned, OnClosed, OnFailedLoad, OnFailedShow;
    } Reward;
    struct Inters {
        MyDelegate OnClosed, OnFailedShow;
    } Interstitial;
    struct MyBanner {
        MyDelegate OnDestroyed;
    } Banner;
};

// Fires a slot if it is filled.
inline void Fire(const MyDelegate& slot) {
    if (slot) slot();
}

// The one entry point through which the app asks for ads: per format a first
// network and two backups from the remote configuration, tried in that order
// (one table drives the three formats); the networks are those of
// AdNetworks. The pauses between banners and between interstitials run on
// named timers.
class AdsManager final : public engine::ComponentOf<AdsManager> {
public:
    static inline engine::Ref<AdsManager> instance;
    static inline Posision posision = Posision::TOP;
    // hook: AdsManager::CallBack
    static inline MyCallBack CallBack;
    // The image promotion shown when no interstitial network can show.
    // hook: AdsManager::showImagePromotion
    static inline std::function<void()> showImagePromotion;
    // No network for this run (environment TINTWELL_NO_ADS=1), as in no-ads
    // mode: for scenario runs of other features.
    static inline bool networksOff = false;

    // Whether the screen up shows banners: a screen that shows them says so
    // while it is up (`screen`, its component: a later screen's start is not
    // undone by an earlier one's end); a loading screen that starts ends it
    // whoever said so (no `screen`). While not, every banner goes at once,
    // none is asked for, and one that arrives anyway is destroyed as it
    // arrives, on every network.
    static void BannerScreen(bool up, const void* screen = nullptr);
    static bool BannerAllowed() { return bannerScreenUp_; }

    bool useBannerTime = false;
    float bannerTime = 0;
    bool useIntersTime = false;
    float intersTime = 0;
    bool skipFirstInterstitial = false;
    // Once per process: the first page a child opens shows no interstitial.
    static inline bool firstInterstitialSkipped = false;
    std::string nameBanner = "Banner Ads Manager";
    std::string nameInsters = "Insterstitial Ads Manager";
    std::string BannerFirst, BannerBackup1, BannerBackup2;
    std::string InterstitialFirst, InterstitialBackup1, InterstitialBackup2;
    std::string RewardFirst, RewardBackup1, RewardBackup2;
    bool intersShown = false;
    BannerBackup bannerBackup = BannerBackup::Backup1;
    BackupInters backupInterstitial = BackupInters::Backup1;
    BackupReward backupReward = BackupReward::Backup1;

    void LoadBanner(Posision pos);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void LoadBannerAds(const std::string& ads, const std::string& defaultAds);
    void OnBackupBanner();
    void OnDestroyBanner_All();

    void LoadInterstitial();
    void ShowInterstitial();
    void ShowInters(const std::string& ads, const std::string& defaultAd);
    void OnFailedIntersShowALL();
    void OnClosedInterstitial();

    void LoadReward();
    // The rewarded ad on its way is no longer wanted: whichever network is
    // loading it drops it when it arrives. One already up is left alone.
    void CancelReward();
    void LoadRewadrdAds(const std::string& Ads, const std::string& defaultAds);
    void OnBackupReward();

    static void DestroyBannerCallBack();
    static void DestroyInterstitialCallBack();
    static void DestroyRewardCallBack();

    // Exact names only; anything else is the step's default.
    static const std::string& NetworkFor(const std::string& ads, const std::string& defaultAds);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline bool bannerScreenUp_ = true;  // no screen said otherwise
    static inline const void* bannerScreen_ = nullptr;
    struct Waterfall;
    static const Waterfall kBanner, kInterstitial, kReward;
    // Asks the network that names or defaults to for one step of a format.
    void Ask(const Waterfall& format, const std::string& ads, const std::string& defaultAds);
    // After a failure: the step `state` leads to, and the state after it.
    template <typename Step>
    void NextStep(const Waterfall& format, Step& state);
    bool PauseRunning(bool use, const std::string& name) const;
};

}  // namespace PlenkoGames::AdsManager
