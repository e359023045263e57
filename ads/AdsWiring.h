#pragma once

// Plugs the orchestrator, the consent flow and the promotions into the ads root's seams;
// the app calls it once at start.
void InstallAdsSeams();
