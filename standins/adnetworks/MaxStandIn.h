/*
 * Gives the app a MAX-shaped interface over one StandInNetwork: set privacy and events,
 * initialize, then load, check and show ads by unit name. Interstitial and rewarded calls forward
 * to the same private Load, IsReady and Show, told apart by Format, while banners have their own
 * path and map. Calls belong on the main thread, where the switches are read.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "standins/adnetworks/StandInNetwork.h"

namespace adnetworks {

// The AppLovin MAX SDK as the app sees it: events per format, ads keyed by
// unit, each loaded ad shown once.
struct MaxError {
    int code = 0;
    std::string message;
};
namespace max {
// LoadError turns outcomes into some of these; Show reports the two fullscreen codes.
constexpr int kNoFill = 204, kUnspecified = -1, kFullscreenAdAlreadyShowing = -23,
              kFullscreenAdNotReady = -24, kNetworkError = -1000, kNetworkTimeout = -1001,
              kNoNetwork = -1009, kInvalidSdkState = -5201, kInternal = -5209;
}  // namespace max

class MaxStandIn {
public:
    // No test units are listed, so units here follow the outcome switches.
    MaxStandIn() : network_("APPLOVIN", {}) {}

    // Privacy, before Initialize.
    void SetHasUserConsent(bool consent) { privacy_.hasUserConsent = consent; }
    // One answer drives both flags; passing false clears the two, which start out true.
    void SetIsAgeRestrictedUser(bool restricted) {
        privacy_.childDirected = privacy_.underAgeOfConsent = restricted;
    }
    // Recorded as nonPersonalised. Load and CreateBanner copy the flags, so a change affects later
    // requests alone.
    void SetDoNotSell(bool doNotSell) { privacy_.nonPersonalised = doNotSell; }
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    void Initialize(std::function<void()> onSdkInitialized);
    bool IsInitialized() const { return initialized_; }

    // Handlers may be left empty; each is tested before it is called.
    struct FullScreenEvents {
        std::function<void(std::string unit)> onAdLoaded, onAdDisplayed, onAdHidden,
            onAdRevenuePaid, onUserRewarded;
        std::function<void(std::string unit, MaxError)> onAdLoadFailed, onAdDisplayFailed;
    };
    FullScreenEvents interstitialEvents, rewardedEvents;
    struct BannerEvents {
        std::function<void(std::string unit)> onAdLoaded;
        std::function<void(std::string unit, MaxError)> onAdLoadFailed;
    };
    BannerEvents bannerEvents;

    void LoadInterstitial(const std::string& unit) { Load(Format::Interstitial, unit); }
    bool IsInterstitialReady(const std::string& unit) const {
        return IsReady(Format::Interstitial, unit);
    }
    void ShowInterstitial(const std::string& unit) { Show(Format::Interstitial, unit); }
    void LoadRewardedAd(const std::string& unit) { Load(Format::Rewarded, unit); }
    bool IsRewardedAdReady(const std::string& unit) const {
        return IsReady(Format::Rewarded, unit);
    }
    void ShowRewardedAd(const std::string& unit) { Show(Format::Rewarded, unit); }

    void SetBannerWidth(const std::string& unit, float width) { bannerWidths[unit] = width; }
    void CreateBanner(const std::string& unit, bool top);  // starts loading
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void DestroyBanner(const std::string& unit);

    std::map<std::string, float> bannerWidths;
    const RequestFlags& privacy() const { return privacy_; }
    StandInNetwork& network() { return network_; }

private:
    void Load(Format format, const std::string& unit);
    bool IsReady(Format format, const std::string& unit) const;
    void Show(Format format, const std::string& unit);
    // Returns the live struct, not a copy; callers copy what they need into their delayed calls.
    FullScreenEvents& EventsFor(Format format) {
        return format == Format::Rewarded ? rewardedEvents : interstitialEvents;
    }
    static MaxError LoadError(Outcome outcome);

    StandInNetwork network_;
    RequestFlags privacy_;
    std::string sdkKey_;
    bool initialized_ = false;
    // The format is part of the key, so one unit name can hold an interstitial and a rewarded ad
    // side by side. A used ad stays here until the next load replaces it.
    std::map<std::pair<int, std::string>, std::shared_ptr<FullScreenAd>> ads_;
    // Banners not yet destroyed; a pending load keeps its own pointer, so erasing an entry does
    // not pull the banner from under it.
    std::map<std::string, std::shared_ptr<StandInNetwork::Banner>> banners_;
};

}  // namespace adnetworks
