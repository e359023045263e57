#pragma once

// Plugs the orchestrator and the consent flow into the ads root's seams;
// the app calls it once at start.
void InstallAdsSeams();
