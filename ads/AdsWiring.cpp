#include "ads/AdsWiring.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/Gdpr.h"

void InstallAdsSeams() {
    AdsSettings::seams.consentAllowsAds = [] { return Plenko::CMP::Gdpr::AllowsAdsNow(); };
    AdsSettings::seams.consentEndedWithoutAds = [] { return Plenko::CMP::Gdpr::endedWithoutAds; };
    AdsSettings::seams.attachAdsManager = [](engine::SceneObject& root) {
        // One orchestrator on the root; a later call finds it.
        if (!root.GetComponent<PlenkoGames::AdsManager::AdsManager>())
            root.AddComponent<PlenkoGames::AdsManager::AdsManager>();
    };
}
