#pragma once

namespace PlenkoGames::AdsManager {

// One ad network as the orchestrator asks it. Each adapter lives on the ads
// root, reached through its static `instance`, and answers through
// AdapterReports: a banner or rewarded load that failed moves the waterfall
// on; a show that failed, a close and a reward reach AdsManager::CallBack.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void LoadBannerTop() = 0;
    virtual void LoadBannerBottom() = 0;
    virtual void ShowBanner() = 0;  // only a banner it holds
    virtual void HideBanner() = 0;
    // Also a banner still loading, which then never shows; only a banner that
    // had loaded reports its end.
    virtual void DestroyBanner() = 0;

    virtual void LoadInterstitial() = 0;
    // Reports a failed show when nothing is ready.
    virtual void ShowInterstitial() = 0;
    virtual void DestroyInterstitial() = 0;

    // A rewarded ad shows as soon as it has loaded.
    virtual void LoadReward() = 0;
    virtual void ShowReward() = 0;
    // Drops the ad held and one still loading: it is not shown when it arrives.
    virtual void DestroyReward() = 0;

    // Tells the network the consent stored now (after the privacy choices).
    virtual void ApplyConsent() = 0;
};

}  // namespace PlenkoGames::AdsManager
