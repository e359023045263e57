#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standins/adnetworks/StandInNetwork.h"

namespace adnetworks {

// The AdMob SDK as the app sees it on a phone, with its Android codes.
struct AdmobError {
    // 0 is a real code, the internal error, and cannot be used to mean success; success is an
    // absent AdmobError.
    int code = 0;
    std::string message;
};
namespace admob {
// Load (AdRequest.ERROR_CODE_*).
constexpr int kInternalError = 0, kInvalidRequest = 1, kNetworkError = 2, kNoFill = 3;
// Show (FullScreenContentCallback.ERROR_CODE_*).
constexpr int kShowInternalError = 0, kAdReused = 1, kNotReady = 2, kAppNotForeground = 3;

inline const std::vector<std::string> kTestUnits = {
    "ca-app-pub-3940256099942544/9214589741", "ca-app-pub-3940256099942544/6300978111",
    "ca-app-pub-3940256099942544/1033173712", "ca-app-pub-3940256099942544/5224354917",
    "ca-app-pub-3940256099942544/5354046379", "ca-app-pub-3940256099942544/9257395921",
    "ca-app-pub-3940256099942544/2247696110"};
}  // namespace admob

struct AdmobRequest {
    std::vector<std::string> keywords;
};

// Any of these may be left empty: Show tests each before calling it. An ad that is refused reports
// only the failure.
struct AdmobFullScreenCallbacks {
    std::function<void()> onAdShowedFullScreenContent, onAdImpression,
        onAdDismissedFullScreenContent;
    std::function<void(AdmobError)> onAdFailedToShowFullScreenContent;
    std::function<void(int amount, std::string type)> onUserEarnedReward;  // rewarded only
};

class AdmobStandIn {
public:
    AdmobStandIn() : network_("ADMOB", admob::kTestUnits) {}

    // Global for every request; set before Initialize.
    void SetRequestConfiguration(const RequestFlags& flags) { configuration_ = flags; }
    void Initialize(std::function<void()> onComplete);

    using LoadCallback =
        std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdmobError>)>;
    // done must hold a function, as it is called on success and on failure alike.
    void Load(Format format, const std::string& unit, const AdmobRequest& request,
              LoadCallback done);
    // Failures arrive through onAdFailedToShowFullScreenContent.
    void Show(const std::shared_ptr<FullScreenAd>& ad, AdmobFullScreenCallbacks callbacks);

    // The view is shared with the caller, who passes it to LoadBanner; creating it records no
    // request.
    std::shared_ptr<StandInNetwork::Banner> CreateBannerView(const std::string& unit, bool top) {
        return network_.CreateBanner(unit, top);
    }
    void LoadBanner(const std::shared_ptr<StandInNetwork::Banner>& view,
                    const AdmobRequest& request, std::function<void()> onAdLoaded,
                    std::function<void(AdmobError)> onAdFailedToLoad);

    // Set from outside to imitate an app that has left the foreground; Show reads it at the moment
    // of the call.
    bool inBackground = false;
    StandInNetwork& network() { return network_; }

private:
    static AdmobError LoadError(Outcome outcome);
    void Record(const AdmobRequest& request);

    StandInNetwork network_;
    // Copied for each request; keywords and consent are then overwritten in the copy.
    RequestFlags configuration_;
};

}  // namespace adnetworks
