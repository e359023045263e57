/*
 * Simulates a Unity Ads client on top of network_, which supplies the delays, the load outcomes,
 * the check before a show and the presentation. Initialize has to succeed with a non-empty game id
 * before Load or Show gets past its first check. Load puts a fresh ad in ads_ under its placement
 * and marks it loaded when a delayed fill arrives; Show looks that same ad up and presents it.
 * Load and Show report to their listeners from callbacks handed to network_.After. Banners take a
 * separate path through banner_, which holds one at a time and does not depend on Initialize.
 */
#include "standins/adnetworks/UnityAdsStandIn.h"

namespace adnetworks {
namespace unityads {

const char* Name(InitializationError e) {
    // The enum value is the index, so the names must stay in the enum's order and a new enumerator
    // needs an entry here, or the read runs past the array. The array is local, but the string
    // literals it points to last for the whole run.
    constexpr const char* names[] = {"INTERNAL_ERROR", "INVALID_ARGUMENT", "AD_BLOCKER_DETECTED"};
    return names[int(e)];
}
const char* Name(LoadError e) {
    // Same order as LoadError: NO_FILL has the value 3 and picks the fourth name.
    constexpr const char* names[] = {"INITIALIZE_FAILED", "INTERNAL_ERROR", "INVALID_ARGUMENT",
                                     "NO_FILL",           "TIMEOUT",        "UNKNOWN"};
    return names[int(e)];
}
const char* Name(ShowError e) {
    constexpr const char* names[] = {"NOT_INITIALIZED",  "NOT_READY",     "VIDEO_PLAYER_ERROR",
                                     "INVALID_ARGUMENT", "NO_CONNECTION", "ALREADY_SHOWING",
                                     "INTERNAL_ERROR",   "UNKNOWN"};
    return names[int(e)];
}
const char* Name(CompletionState s) {
    constexpr const char* names[] = {"COMPLETED", "SKIPPED", "UNKNOWN"};
    return names[int(s)];
}

}  // namespace unityads

namespace {

struct LoadFailure {
    unityads::LoadError error;
    const char* message;
};
// Callers rule out Fill first, because the default branch would turn it into an internal error.
// The messages are literals, so the plain pointer stays valid after the return.
LoadFailure LoadFailureFor(Outcome outcome) {
    using unityads::LoadError;
    switch (outcome) {
        case Outcome::NoFill:
            return {LoadError::NO_FILL,
                    "[52100] Unity Ads SDK ad load failed : No ad fill available for the requested "
                    "placement."};
        case Outcome::Timeout:
            return {LoadError::TIMEOUT, "[2] Unity Ads SDK ad load failed : Request timed out."};
        case Outcome::NetworkError:
            return {LoadError::INTERNAL_ERROR, "Unity Ads SDK ad load failed : No connection."};
        case Outcome::Invalid:
            return {LoadError::INVALID_ARGUMENT,
                    "Unity Ads SDK ad load failed : Invalid placement."};
        default:
            return {LoadError::INTERNAL_ERROR, "Unity Ads SDK ad load failed : Internal error."};
    }
}

}  // namespace

void UnityAdsStandIn::Initialize(
    const std::string& gameId, bool testMode, std::function<void()> onComplete,
    std::function<void(unityads::InitializationError, std::string)> onFailed) {
    // Set at once, before the delay and even for an empty game id, so a Load or LoadBanner made
    // meanwhile already sees the new mode.
    testMode_ = testMode;
    // Worked out now and captured as a bool, so the delayed callback does not depend on the
    // caller's string.
    const bool valid = !gameId.empty();
    network_.After(network_.NextLatency(), [this, valid, onComplete, onFailed] {
        if (!valid) {
            if (onFailed)
                onFailed(unityads::InitializationError::INVALID_ARGUMENT, "Game ID is empty.");
            return;
        }
        network_.OnMainWhileAlive([this] { initialized_ = true; });
        if (onComplete) onComplete();
    });
}

void UnityAdsStandIn::Load(const std::string& placement, LoadListener listener) {
    RequestFlags flags;
    // Only the exact text "true" counts; one record drives three flags, the two age flags here and
    // nonPersonalised below.
    flags.childDirected = flags.underAgeOfConsent = metaData["user.nonbehavioral"] == "true";
    flags.nonPersonalised = flags.childDirected;
    // A consent record that was never set counts as consent, since only the exact text "false"
    // clears the flag.
    flags.hasUserConsent = metaData["gdpr.consent"] != "false";
    network_.Record(flags);
    if (!initialized_) {
        // The failure is queued with no delay, and ads_ is left alone, so an ad stored earlier
        // under this placement stays.
        network_.After(0, [listener, placement] {
            if (listener.onUnityAdsFailedToLoad)
                listener.onUnityAdsFailedToLoad(placement, unityads::LoadError::INITIALIZE_FAILED,
                                                "Unity Ads is not initialized.");
        });
        return;
    }
    // Each load gets its own object. If the placement is loaded again before this one finishes,
    // the late callback marks its own captured ad and not the newer one in ads_.
    auto ad = std::make_shared<FullScreenAd>();
    // The format comes from the placement name, and case matters: "Rewarded_Android" is a rewarded
    // ad, while "rewardedVideo" becomes an interstitial.
    ad->format =
        placement.find("Rewarded") != std::string::npos ? Format::Rewarded : Format::Interstitial;
    ad->unit = placement;
    ads_[placement] = ad;
    // The outcome is fixed when the load starts, not when the delay ends. Test mode fills without
    // asking OutcomeFor.
    const Outcome outcome = testMode_ ? Outcome::Fill : network_.OutcomeFor(ad->format, placement);
    network_.After(network_.NextLatency(), [ad, outcome, listener, placement] {
        if (outcome != Outcome::Fill) {
            const LoadFailure f = LoadFailureFor(outcome);
            if (listener.onUnityAdsFailedToLoad)
                listener.onUnityAdsFailedToLoad(placement, f.error, f.message);
            return;
        }
        ad->state = FullScreenAd::State::Loaded;
        if (listener.onUnityAdsAdLoaded) listener.onUnityAdsAdLoaded(placement);
    });
}

void UnityAdsStandIn::Show(const std::string& placement, ShowListener listener) {
    using unityads::ShowError;
    // The outer lambda may capture by reference because it runs only inside Show; the queued one
    // copies what it needs, as it can run after Show has returned.
    auto fail = [&](ShowError error, const char* message) {
        if (listener.onUnityAdsShowFailure)
            network_.After(0, [listener, placement, error, message] {
                listener.onUnityAdsShowFailure(placement, error, message);
            });
    };
    if (!initialized_) return fail(ShowError::NOT_INITIALIZED, "Unity Ads is not initialized.");
    // Uses find rather than operator[], so asking for an unknown placement adds no empty entry;
    // the ad is then null and CheckShow has to refuse it, since the code after the switch
    // dereferences it.
    auto it = ads_.find(placement);
    auto ad = it == ads_.end() ? nullptr : it->second;
    switch (network_.CheckShow(ad)) {
        // Both results reach the listener as NOT_READY with the same message, so the app cannot
        // tell them apart.
        case StandInNetwork::ShowCheck::NotLoaded:
        case StandInNetwork::ShowCheck::Reused:
            return fail(ShowError::NOT_READY, "Placement is not ready.");
        case StandInNetwork::ShowCheck::OtherShowing:
            return fail(ShowError::ALREADY_SHOWING,
                        "Can't show a new ad while another ad is showing.");
        case StandInNetwork::ShowCheck::Ok:
            break;
    }
    // Read once here, so a quirk changed while the ad is up does not alter how this show ends.
    const Quirk quirk = network_.CurrentQuirk();
    network_.After(0, [listener, placement] {
        if (listener.onUnityAdsShowStart) listener.onUnityAdsShowStart(placement);
    });
    const bool rewarded = ad->format == Format::Rewarded;
    network_.Present(ad, rewarded ? 5.0f : 3.0f, [this, listener, placement, quirk](bool watched) {
        network_.After(0, [listener, placement, quirk, watched] {
            // With CloseNeverFires the listener has had its start call but gets no completion.
            if (quirk == Quirk::CloseNeverFires || !listener.onUnityAdsShowComplete) return;
            const auto state =
                watched ? unityads::CompletionState::COMPLETED : unityads::CompletionState::SKIPPED;
            listener.onUnityAdsShowComplete(placement, state);
            // Repeats the same state, so a listener that pays out on COMPLETED is called twice for
            // one watched ad.
            if (quirk == Quirk::RewardTwice) listener.onUnityAdsShowComplete(placement, state);
        });
    });
}

void UnityAdsStandIn::LoadBanner(const std::string& placement, std::function<void()> onLoaded,
                                 std::function<void(std::string)> onError) {
    // The old banner has to go first, because the assignment below drops the only reference this
    // class holds to it.
    if (banner_) network_.DestroyBanner(banner_);
    banner_ = network_.CreateBanner(placement, bannerTop_);
    banner_->visible = false;  // shown when asked to
    RequestFlags flags;
    flags.childDirected = flags.underAgeOfConsent = metaData["user.nonbehavioral"] == "true";
    network_.Record(flags);
    network_.LoadBanner(
        banner_,
        [onLoaded, onError](Outcome outcome) {
            if (outcome == Outcome::Fill) {
                if (onLoaded) onLoaded();
            } else if (onError) {
                onError(LoadFailureFor(outcome).message);
            }
        },
        testMode_);
}

// The placement is ignored: whichever banner was loaded last is shown, and without one the call
// does nothing.
void UnityAdsStandIn::ShowBanner(const std::string&) {
    if (banner_) network_.SetBannerVisible(banner_, true);
}

void UnityAdsStandIn::HideBanner(bool destroy) {
    if (!banner_) return;
    // Destroying empties banner_, so ShowBanner has no effect until the next LoadBanner; plain
    // hiding keeps the banner ready to show again.
    if (destroy) {
        network_.DestroyBanner(banner_);
        banner_.reset();
    } else {
        network_.SetBannerVisible(banner_, false);
    }
}

}  // namespace adnetworks
