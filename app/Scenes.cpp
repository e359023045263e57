/*
 * Fills the hooks that saving, colouring and ads code call back through, then registers one
 * builder per scene index. Nothing is built here: a builder runs later with the scene it is to
 * fill, and the audio wrapper adds its manager before the scene's own content. The hooks are set
 * before the scenes are registered, so they are in place for the first one built.
 */
#include "app/Scenes.h"

#include "ads/AdsManager.h"
#include "ads/AdsWiring.h"
#include "app/AppServices.h"
#include "app/ads/AdCreatives.h"
#include "app/ads/ConsentDialog.h"
#include "app/debug/AdsTestScene.h"
#include "app/debug/ArtworkSoakScene.h"
#include "app/debug/CanvasDemoScene.h"
#include "app/debug/ControlsGalleryScene.h"
#include "app/menu/MenuScene.h"
#include "app/painting/ExportControls.h"
#include "app/painting/PaintingArtwork.h"
#include "app/painting/PaintingScene.h"
#include "app/painting/PaintingStickers.h"
#include "app/painting/ScreenSounds.h"
#include "app/shared/DebugShow.h"
#include "app/shared/SfxPlayer.h"
#include "app/sound/AppSounds.h"
#include "artwork/ArtworkKey.h"
#include "artwork/SaveLoad.h"
#include "artwork/SetColoringImage.h"
#include "engine/core/Engine.h"

namespace app {
namespace {

// The painting screen with the menu's choice and the artwork store.
void BuildPainting(engine::Scene& scene) {
    // The four attach steps work on the screen returned here, so this call has to stay first.
    const PaintingScreen screen = BuildPaintingScene(scene);
    AttachArtwork(scene, screen);
    AttachStickers(scene, screen);
    AttachScreenSounds(scene, screen);
    AttachExport(scene, screen);
}

// The menu over the app-long services, which the first menu brings.
void BuildMenuWithServices(engine::Scene& scene) {
    AdsSettings& adsRoot = AddAppServices(scene);
    BuildMenu(scene, adsRoot);
}

// The ads by hand need the ads root, which the menu would have brought.
void BuildAdsTestWithServices(engine::Scene& scene) {
    // The returned ads root is dropped because BuildAdsTest takes only the scene.
    AddAppServices(scene);
    BuildAdsTest(scene);
}

// Whichever scene opens first brings the audio manager, which then stays.
engine::SceneBuilder WithAudio(engine::SceneBuilder build) {
    // The closure owns the wrapped builder, since the parameter is gone by the time the scene is
    // built.
    return [build = std::move(build)](engine::Scene& scene) {
        AddAudioManager(scene);
        build(scene);
    };
}

}  // namespace

void RegisterScenes(engine::Engine& engine) {
    SaveLoad::showMessage = [](const std::string& text) {
        DebugShow::Message(text);
        // The match is exact: "SAVED, Check your Gallery" gives a toast without the sound, and so
        // would any rewording of this text.
        if (text == "SAVED TEXTURE") PlaySfxIfLoaded(kSoundSave);
    };
    SaveLoad::artworkKey = artwork::ChosenArtworkKey;
    InstallAdsSeams();
    AdCreatives::Install();
    ConsentDialog::Install();
    SetColoringImage::preloadInterstitial = [] {
        using PlenkoGames::AdsManager::AdsManager;
        // The instance is looked up at each call, as none need exist when the hook is set; without
        // one the preload is skipped.
        if (AdsManager::instance) AdsManager::instance->LoadInterstitial();
    };
    // Any index may be opened first, so a new scene needs the WithAudio wrapper too.
    engine.scenes().RegisterScene(kMenuScene, "Menu", WithAudio(BuildMenuWithServices));
    engine.scenes().RegisterScene(kPaintingScene, "Painting", WithAudio(BuildPainting));
    engine.scenes().RegisterScene(kCanvasDemoScene, "Canvas demo", WithAudio(BuildCanvasDemo));
    engine.scenes().RegisterScene(kControlsGalleryScene, "Controls gallery",
                                  WithAudio(BuildControlsGallery));
    engine.scenes().RegisterScene(kArtworkSoakScene, "Artwork soak", WithAudio(BuildArtworkSoak));
    engine.scenes().RegisterScene(kArtworkPaintScene, "Artwork paint",
                                  WithAudio(BuildArtworkPaint));
    engine.scenes().RegisterScene(kAdsTestScene, "Ads test", WithAudio(BuildAdsTestWithServices));
}

}  // namespace app
