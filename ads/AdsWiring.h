#pragma once

// The ad networks the app uses, into AdNetworks.
void InstallAdNetworks();

// Plugs the networks, the orchestrator, the consent flow and the promotions
// into the ads root's seams; the app calls it once at start.
void InstallAdsSeams();
