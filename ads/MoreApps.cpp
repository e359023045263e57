/*
 * Hands the settings root's address to LinkOpener, and does nothing without one.
 */
#include "ads/MoreApps.h"

#include "ads/AdsSettings.h"
#include "ads/LinkOpener.h"

void MoreApps::MoreAppsURL() {
    AdsSettings* root = AdsSettings::instance.get();
    if (root && !root->moreAppsURL.empty()) LinkOpener::Open(root->moreAppsURL);
}
