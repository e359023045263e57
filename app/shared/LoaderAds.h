#pragma once

#include "engine/core/Event.h"

// The two ad calls the scene loaders make, in one place: each reaches the
// orchestrator, skipped while there is none, and raises its event (tests and
// the debug scene listen).
struct LoaderAds {
    // The banner goes when a load starts, and no other comes until a banner
    // screen is up again.
    static void DestroyBanner();
    // An interstitial is asked for on every progress step from 65 % on; the
    // orchestrator ignores the calls after the first.
    static void ShowInterstitial();

    static engine::Event<>& bannerDestroyed();
    static engine::Event<>& interstitialRequested();
};
