/*
 * Registers the three network adapters and fills the static hooks through which the ads root and
 * the orchestrator reach consent, the orchestrator component and the promotions. The hooks hold
 * lambdas that look up their target when they are called, so they can be installed before any
 * scene object exists. Attaching checks for the component first, and calls to the promotions are
 * dropped while no instance is there.
 */
#include "ads/AdsWiring.h"

#include "engine/core/SceneObject.h"

#include "ads/AdNetworks.h"
#include "ads/AdsManager.h"
#include "ads/AdsPromoteManager.h"
#include "ads/AdsSettings.h"
#include "ads/CrossPromote.h"
#include "ads/Gdpr.h"
#include "ads/networks/admob/AdmobAds.h"
#include "ads/networks/applovin/Applovin.h"
#include "ads/networks/unityads/UnityAds.h"

void InstallAdNetworks() {
    using PlenkoGames::AdsManager::AdNetworks;
    // One line a network: its document name and title, in the order they are
    // attached and asked.
    AdNetworks::Install({
        AdNetworks::Of<PlenkoGames::Admob::AdmobAds>("ADMOB", "AdMob"),
        AdNetworks::Of<PlenkoGames::Applovin::Applovin>("APPLOVIN", "AppLovin MAX"),
        AdNetworks::Of<PlenkoGames::UnityAds::UnityAds>("UNITY", "Unity Ads"),
    });
}

void InstallAdsSeams() {
    InstallAdNetworks();
    // The consent state is read at each call, so a choice made after installation counts.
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
    // This hook is a static of the orchestrator, not one of the seams, so clearing the seams
    // leaves it set.
    PlenkoGames::AdsManager::AdsManager::showImagePromotion = [] {
        if (AdsPromoteManager::instance) AdsPromoteManager::instance->Show();
    };
}
