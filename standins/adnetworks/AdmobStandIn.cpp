/*
 * Plays an ad SDK for the app: loads and shows end in callbacks with Android error codes, while
 * StandInNetwork decides the outcomes and the timing. Load and LoadBanner first record the
 * request's flags, then report either success or an error from LoadError. Show goes through its
 * refusals first, then presents the ad and reports its close and reward, in an order the current
 * quirk can change. Callbacks are handed to the network instead of being called directly, so
 * callers should be ready for them after the call has returned.
 */
#include "standins/adnetworks/AdmobStandIn.h"

#include "standins/adnetworks/NativePreferences.h"

namespace adnetworks {
namespace {

constexpr size_t kGoogleVendorIndex = 754;  // vendor 755

// AdMob reads the consent platform's values itself: where GDPR applies it
// needs consent to purpose 1 and for its vendor, Google (755).
bool TcfConsents() {
    // Any value but 1, and a missing one (-1), means GDPR does not bind the request, which then
    // counts as consented.
    if (NativePreferences::GetInt("IABTCF_gdprApplies", -1) != 1) return true;
    const std::string purposes = NativePreferences::GetString("IABTCF_PurposeConsents", "");
    const std::string vendors = NativePreferences::GetString("IABTCF_VendorConsents", "");
    // The strings hold one character for each id, counted from 1, so purpose 1 is at index 0 and
    // vendor 755 at 754. A vendor string shorter than 755 characters means no consent.
    return !purposes.empty() && purposes[0] == '1' && vendors.size() > kGoogleVendorIndex &&
           vendors[kGoogleVendorIndex] == '1';
}

}  // namespace

void AdmobStandIn::Initialize(std::function<void()> onComplete) {
    // Completes offline too: failures show up at the first load.
    network_.After(network_.NextLatency(), std::move(onComplete));
}

// A timeout shares the network error's code and differs only in its message. Fill has no error of
// its own and would land in the default, so callers test for it first.
AdmobError AdmobStandIn::LoadError(Outcome outcome) {
    switch (outcome) {
        case Outcome::NoFill:
            return {admob::kNoFill, "No fill."};
        case Outcome::NetworkError:
            return {admob::kNetworkError, "Network error."};
        case Outcome::Timeout:
            return {admob::kNetworkError, "Network error: request timed out."};
        case Outcome::Invalid:
            return {admob::kInvalidRequest, "Invalid request: wrong ad unit ID."};
        default:
            return {admob::kInternalError, "Internal error."};
    }
}

void AdmobStandIn::Record(const AdmobRequest& request) {
    // Works on a copy, so one request's keywords do not reach the next. The consent set in the
    // configuration is replaced by what the stored TCF values say now.
    RequestFlags flags = configuration_;
    flags.keywords = request.keywords;
    flags.hasUserConsent = TcfConsents();
    network_.Record(flags);
}

void AdmobStandIn::Load(Format format, const std::string& unit, const AdmobRequest& request,
                        LoadCallback done) {
    Record(request);
    // The outcome is settled when the request is made; the delayed callback only delivers it.
    const Outcome outcome = network_.OutcomeFor(format, unit);
    auto ad = std::make_shared<FullScreenAd>();
    ad->format = format;
    ad->unit = unit;
    // done is called without a test, so it must not be empty. It gets an ad and no error, or a
    // null ad and an error. The ad turns Loaded just before it is handed over.
    network_.After(network_.NextLatency(), [ad, outcome, done] {
        if (outcome != Outcome::Fill) return done(nullptr, LoadError(outcome));
        ad->state = FullScreenAd::State::Loaded;
        done(ad, std::nullopt);
    });
}

void AdmobStandIn::Show(const std::shared_ptr<FullScreenAd>& ad, AdmobFullScreenCallbacks cb) {
    // The inner lambda copies cb, as it may run after Show has returned; message points to a
    // string literal and stays valid.
    auto fail = [&](int code, const char* message) {
        if (cb.onAdFailedToShowFullScreenContent)
            network_.After(0, [cb, code, message] {
                cb.onAdFailedToShowFullScreenContent({code, message});
            });
    };
    // Comes before the check of the ad, so in the background this is the answer even for a used or
    // missing ad.
    if (inBackground) return fail(admob::kAppNotForeground, "The app is not in the foreground.");
    switch (network_.CheckShow(ad)) {
        case StandInNetwork::ShowCheck::Reused:
            return fail(admob::kAdReused, "The ad has already been shown.");
        case StandInNetwork::ShowCheck::NotLoaded:
            return fail(admob::kNotReady, "The ad is not ready.");
        case StandInNetwork::ShowCheck::OtherShowing:
            return fail(admob::kShowInternalError, "Another ad is showing.");
        case StandInNetwork::ShowCheck::Ok:
            break;
    }
    const bool rewarded = ad->format == Format::Rewarded;
    // Read once at the start, so a quirk changed while the ad is up does not affect its ending.
    const Quirk quirk = network_.CurrentQuirk();
    network_.After(0, [cb] {
        if (cb.onAdShowedFullScreenContent) cb.onAdShowedFullScreenContent();
        if (cb.onAdImpression) cb.onAdImpression();
    });
    network_.Present(ad, rewarded ? 5.0f : 3.0f, [this, cb, rewarded, quirk](bool watched) {
        network_.After(0, [cb, rewarded, quirk, watched] {
            // Normally the reward comes before the dismissal. RewardTwice gives it twice before,
            // RewardAfterClose once after, and CloseNeverFires gives it with no dismissal. An ad
            // not watched to the end earns nothing under any quirk.
            const bool reward = rewarded && watched && cb.onUserEarnedReward;
            if (reward && quirk != Quirk::RewardAfterClose) cb.onUserEarnedReward(10, "coins");
            if (reward && quirk == Quirk::RewardTwice) cb.onUserEarnedReward(10, "coins");
            if (quirk != Quirk::CloseNeverFires && cb.onAdDismissedFullScreenContent)
                cb.onAdDismissedFullScreenContent();
            if (reward && quirk == Quirk::RewardAfterClose) cb.onUserEarnedReward(10, "coins");
        });
    });
}

void AdmobStandIn::LoadBanner(const std::shared_ptr<StandInNetwork::Banner>& view,
                              const AdmobRequest& request, std::function<void()> onAdLoaded,
                              std::function<void(AdmobError)> onAdFailedToLoad) {
    Record(request);
    // No ad is handed back on success: the caller already holds the view it passed in.
    network_.LoadBanner(view, [onAdLoaded, onAdFailedToLoad](Outcome outcome) {
        if (outcome == Outcome::Fill) {
            if (onAdLoaded) onAdLoaded();
        } else if (onAdFailedToLoad) {
            onAdFailedToLoad(LoadError(outcome));
        }
    });
}

}  // namespace adnetworks
