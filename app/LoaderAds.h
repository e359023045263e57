#pragma once

#include "engine/core/Event.h"

// The two ad calls the scene loaders make, in one place.
//
// There is no ad orchestrator yet, so neither call reaches an ad: they only
// raise their event (tests and the debug scene listen). When the ads code
// lands, each function body gets its call on the orchestrator's instance,
// skipped while that instance is absent.
struct LoaderAds {
    // The banner goes when a load starts.
    static void DestroyBanner();
    // An interstitial is asked for on every progress step from 65 % on; the
    // orchestrator ignores the calls after the first.
    static void ShowInterstitial();

    static engine::Event<>& bannerDestroyed();
    static engine::Event<>& interstitialRequested();
};
