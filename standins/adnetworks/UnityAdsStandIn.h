/*
 * Declares a desktop replacement for the Unity Ads client, with its error names, listener types
 * and state. The app sets metadata, calls Initialize, then loads a placement before showing it;
 * ads_ carries the ad from one call to the other. The metadata is read anew by each initialized
 * Load and each LoadBanner, so a change affects later requests only. Banners are kept apart from
 * the placements in ads_.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "standins/adnetworks/StandInNetwork.h"

namespace adnetworks {

// The Unity Ads SDK as the app sees it: placements loaded and shown through
// listeners, errors as names with messages.
namespace unityads {
// The values of these enums index the tables behind Name, so reordering them means reordering the
// tables too.
enum class InitializationError { INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class LoadError {
    INITIALIZE_FAILED,
    INTERNAL_ERROR,
    INVALID_ARGUMENT,
    NO_FILL,
    TIMEOUT,
    UNKNOWN
};
enum class ShowError {
    NOT_INITIALIZED,
    NOT_READY,
    VIDEO_PLAYER_ERROR,
    INVALID_ARGUMENT,
    NO_CONNECTION,
    ALREADY_SHOWING,
    INTERNAL_ERROR,
    UNKNOWN
};
enum class CompletionState { COMPLETED, SKIPPED, UNKNOWN };
const char* Name(InitializationError error);
const char* Name(LoadError error);
const char* Name(ShowError error);
const char* Name(CompletionState state);
}  // namespace unityads

class UnityAdsStandIn {
public:
    UnityAdsStandIn() : network_("UNITY", {}) {}

    // Named records: "privacy" / "useroveragelimit", "gdpr" / "consent",
    // "user" / "nonbehavioral". Accepted before and after Initialize.
    void SetMetaData(const std::string& category, const std::string& key,
                     const std::string& value) {
        metaData[category + "." + key] = value;
    }
    // Keyed by category and key joined with a dot: "gdpr" and "consent" become "gdpr.consent".
    // Setting a record again overwrites it.
    std::map<std::string, std::string> metaData;

    void Initialize(const std::string& gameId, bool testMode, std::function<void()> onComplete,
                    std::function<void(unityads::InitializationError, std::string)> onFailed);
    bool IsInitialized() const { return initialized_; }
    bool testMode() const { return testMode_; }

    // Either callback may be left empty. One Load leads to one of the two, not both.
    struct LoadListener {
        std::function<void(std::string placement)> onUnityAdsAdLoaded;
        std::function<void(std::string placement, unityads::LoadError, std::string message)>
            onUnityAdsFailedToLoad;
    };
    // A refused show gets only the failure call; an accepted one gets the start and then the
    // completion, which a network quirk can drop or repeat.
    struct ShowListener {
        std::function<void(std::string placement)> onUnityAdsShowStart;
        std::function<void(std::string placement, unityads::CompletionState)>
            onUnityAdsShowComplete;
        std::function<void(std::string placement, unityads::ShowError, std::string message)>
            onUnityAdsShowFailure;
    };
    void Load(const std::string& placement, LoadListener listener);
    void Show(const std::string& placement, ShowListener listener);

    // Takes effect at the next LoadBanner; a banner that already exists keeps its place.
    void SetBannerPosition(bool top) { bannerTop_ = top; }
    void LoadBanner(const std::string& placement, std::function<void()> onLoaded,
                    std::function<void(std::string message)> onError);
    bool IsBannerLoaded() const { return banner_ && banner_->loaded; }
    void ShowBanner(const std::string& placement);
    void HideBanner(bool destroy);

    StandInNetwork& network() { return network_; }

private:
    StandInNetwork network_;
    bool initialized_ = false, testMode_ = false, bannerTop_ = false;
    // The latest load for each placement, whether or not it has filled.
    std::map<std::string, std::shared_ptr<FullScreenAd>> ads_;
    // Null before the first LoadBanner and after HideBanner(true).
    std::shared_ptr<StandInNetwork::Banner> banner_;
};

}  // namespace adnetworks
