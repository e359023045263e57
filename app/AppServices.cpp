#include "app/AppServices.h"

#include "ads/AdsRoot.h"
#include "ads/AdsSettings.h"
#include "ads/Gdpr.h"
#include "app/shared/AppContent.h"
#include "artwork/TextureColoring.h"
#include "engine/core/Scene.h"
#include "timers/TimeManager.h"

namespace app {

AdsSettings& AddAppServices(engine::Scene& scene) {
    // The page list first, so that the menu's galleries find it when they are created.
    scene.CreateObject("Page List").AddComponent<TextureColoring>().pageSource = LoadPages;
    scene.CreateObject("Time Manager").AddComponent<PlenkoGames::TimeManager::TimeManager>();
    // The consent flow lives on the ads root, once per launch.
    AdsSettings& ads = AddAdsRoot(scene, AdsAccountSettings());
    ads.gameObject().AddComponent<Plenko::CMP::Gdpr>();
    return ads;
}

}  // namespace app
