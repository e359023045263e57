/*
 * Acts out the MAX ad lifecycle: loads, shows and banner loads become delayed calls on network_,
 * with the outcome chosen up front and the app's handlers run later. Load stores a fresh ad in
 * ads_, its delayed call marks it Loaded, and Show hands that same object to the network, which
 * takes it through Showing to Used. Handlers are copied when a load or show is requested, so they
 * must be assigned before it. With the threads switch on they may run on the SDK's thread.
 */
#include "standins/adnetworks/MaxStandIn.h"

namespace adnetworks {
namespace {
constexpr int kRetries = 3;  // the SDK tries this often before it reports a failure
}

void MaxStandIn::Initialize(std::function<void()> onSdkInitialized) {
    network_.After(network_.NextLatency(), [this, onSdkInitialized] {
        // initialized_ belongs to the main thread, so it is set there; with threads on it turns
        // true when MainThreadQueue is drained.
        network_.OnMainWhileAlive([this] { initialized_ = true; });
        if (onSdkInitialized) onSdkInitialized();
    });
}

MaxError MaxStandIn::LoadError(Outcome outcome) {
    switch (outcome) {
        case Outcome::NoFill:
            return {max::kNoFill, "No Fill"};
        case Outcome::NetworkError:
            return {max::kNoNetwork, "No Internet"};
        case Outcome::Timeout:
            return {max::kNetworkTimeout, "Network Timeout"};
        case Outcome::Invalid:
            return {max::kUnspecified, "Unspecified Error"};
        default:
            return {max::kInternal, "Unspecified Internal Error"};
    }
}

void MaxStandIn::Load(Format format, const std::string& unit) {
    RequestFlags flags = privacy_;
    network_.Record(flags);
    auto& events = EventsFor(format);
    // Too early: the request has been recorded, but no ad entry is made or replaced.
    if (!initialized_) {
        auto failed = events.onAdLoadFailed;
        if (failed)
            network_.After(0, [failed, unit] {
                failed(unit, {max::kInvalidSdkState, "Invalid SDK State"});
            });
        return;
    }
    auto ad = std::make_shared<FullScreenAd>();
    ad->format = format;
    ad->unit = unit;
    // Replaces an earlier entry for the unit, even a loaded one, so IsReady answers false until
    // the new load fills. The delayed call holds its own pointer, so a replaced ad still finishes
    // and reports.
    ads_[{int(format), unit}] = ad;
    const Outcome outcome = network_.OutcomeFor(format, unit);
    // A failure takes three times as long: with a longest latency of 0.4, a fill comes after 0.1
    // to 0.4 seconds and a failure after 0.3 to 1.2.
    const float wait = network_.NextLatency() * (outcome == Outcome::Fill ? 1 : kRetries);
    network_.After(wait, [ad, outcome, events, unit] {
        if (outcome != Outcome::Fill) {
            if (events.onAdLoadFailed) events.onAdLoadFailed(unit, LoadError(outcome));
            return;
        }
        // Marked before the event, so the handler can already find the ad ready.
        ad->state = FullScreenAd::State::Loaded;
        if (events.onAdLoaded) events.onAdLoaded(unit);
    });
}

bool MaxStandIn::IsReady(Format format, const std::string& unit) const {
    auto it = ads_.find({int(format), unit});
    return it != ads_.end() && it->second->state == FullScreenAd::State::Loaded;
}

void MaxStandIn::Show(Format format, const std::string& unit) {
    auto& events = EventsFor(format);
    auto it = ads_.find({int(format), unit});
    auto ad = it == ads_.end() ? nullptr : it->second;
    auto fail = [&](int code, const char* message) {
        if (events.onAdDisplayFailed)
            network_.After(0, [failed = events.onAdDisplayFailed, unit, code, message] {
                failed(unit, {code, message});
            });
    };
    switch (network_.CheckShow(ad)) {
        case StandInNetwork::ShowCheck::NotLoaded:
        case StandInNetwork::ShowCheck::Reused:
            return fail(max::kFullscreenAdNotReady, "Attempting to show ad before it is ready");
        case StandInNetwork::ShowCheck::OtherShowing:
            return fail(max::kFullscreenAdAlreadyShowing, "Another fullscreen ad is showing");
        case StandInNetwork::ShowCheck::Ok:
            break;
    }
    // Read now, on the main thread, and fixed for this showing even if the switch is turned before
    // the close.
    const Quirk quirk = network_.CurrentQuirk();
    const bool rewarded = format == Format::Rewarded;
    // Queued before Present, so displayed and revenue come ahead of hidden even if the creative is
    // closed at once.
    network_.After(0, [events, unit] {
        if (events.onAdDisplayed) events.onAdDisplayed(unit);
        if (events.onAdRevenuePaid) events.onAdRevenuePaid(unit);
    });
    network_.Present(ad, rewarded ? 5.0f : 3.0f,
                     [this, events, unit, rewarded, quirk](bool watched) {
                         network_.After(0, [events, unit, rewarded, quirk, watched] {
                             // For a rewarded ad watched to the end, None gives reward then
                             // hidden, RewardTwice gives reward, reward, hidden, RewardAfterClose
                             // gives hidden then reward, and CloseNeverFires gives the reward
                             // alone. An interstitial gets just hidden, or nothing under
                             // CloseNeverFires.
                             const bool reward = rewarded && watched && events.onUserRewarded;
                             if (reward && quirk != Quirk::RewardAfterClose)
                                 events.onUserRewarded(unit);
                             if (reward && quirk == Quirk::RewardTwice) events.onUserRewarded(unit);
                             if (quirk != Quirk::CloseNeverFires && events.onAdHidden)
                                 events.onAdHidden(unit);
                             if (reward && quirk == Quirk::RewardAfterClose)
                                 events.onUserRewarded(unit);
                         });
                     });
}

void MaxStandIn::CreateBanner(const std::string& unit, bool top) {
    // A unit has one banner at most; destroying the old one also silences its pending load.
    DestroyBanner(unit);
    auto banner = network_.CreateBanner(unit, top);
    banner->visible = false;  // a MAX banner shows when asked to
    banners_[unit] = banner;
    network_.Record(privacy_);
    const BannerEvents events = bannerEvents;
    network_.LoadBanner(banner, [events, unit](Outcome outcome) {
        if (outcome == Outcome::Fill) {
            if (events.onAdLoaded) events.onAdLoaded(unit);
        } else if (events.onAdLoadFailed) {
            events.onAdLoadFailed(unit, LoadError(outcome));
        }
    });
}

void MaxStandIn::ShowBanner(const std::string& unit) {
    if (auto it = banners_.find(unit); it != banners_.end())
        network_.SetBannerVisible(it->second, true);
}
void MaxStandIn::HideBanner(const std::string& unit) {
    if (auto it = banners_.find(unit); it != banners_.end())
        network_.SetBannerVisible(it->second, false);
}
void MaxStandIn::DestroyBanner(const std::string& unit) {
    auto it = banners_.find(unit);
    if (it == banners_.end()) return;
    network_.DestroyBanner(it->second);
    banners_.erase(it);
}

}  // namespace adnetworks
