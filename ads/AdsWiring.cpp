#include "ads/AdsWiring.h"

#include "engine/core/SceneObject.h"

#include "ads/AdsManager.h"
#include "ads/AdsPromoteManager.h"
#include "ads/AdsSettings.h"
#include "ads/CrossPromote.h"
#include "ads/Gdpr.h"

void InstallAdsSeams() {
    AdsSettings::seams.consentAllowsAds = [] { return Plenko::CMP::Gdpr::AllowsAdsNow(); };
    AdsSettings::seams.consentEndedWithoutAds = [] { return Plenko::CMP::Gdpr::endedWithoutAds; };
    AdsSettings::seams.attachAdsManager = [](engine::SceneObject& root) {
        // One orchestrator on the root; a later call finds it.
        if (!root.GetComponent<PlenkoGames::AdsManager::AdsManager>())
            root.AddComponent<PlenkoGames::AdsManager::AdsManager>();
    };
    AdsSettings::seams.attachPromoteManager = [](engine::SceneObject& root) {
        if (!root.GetComponent<AdsPromoteManager>()) root.AddComponent<AdsPromoteManager>();
    };
    AdsSettings::seams.crossPromoteEndLoadJson = [] {
        if (CrossPromote::instance) CrossPromote::instance->OnEndLoadJson();
    };
    PlenkoGames::AdsManager::AdsManager::showImagePromotion = [] {
        if (AdsPromoteManager::instance) AdsPromoteManager::instance->Show();
    };
}
