#include "app/Scenes.h"

#include "app/ArtworkSoakScene.h"
#include "app/CanvasDemoScene.h"
#include "app/ControlsGalleryScene.h"
#include "app/DebugShow.h"
#include "app/MenuScene.h"
#include "app/PaintingArtwork.h"
#include "app/PaintingScene.h"
#include "artwork/ArtworkKey.h"
#include "artwork/SaveLoad.h"
#include "engine/core/Engine.h"

namespace app {
namespace {

// The painting screen with the menu's choice and the artwork store.
void BuildPainting(engine::Scene& scene) {
    AttachArtwork(scene, BuildPaintingScene(scene));
}

}  // namespace

void RegisterScenes(engine::Engine& engine) {
    SaveLoad::showMessage = [](const std::string& text) { DebugShow::Message(text); };
    SaveLoad::artworkKey = artwork::ChosenArtworkKey;
    engine.scenes().RegisterScene(kMenuScene, "Menu", BuildMenu);
    engine.scenes().RegisterScene(kPaintingScene, "Painting", BuildPainting);
    engine.scenes().RegisterScene(kCanvasDemoScene, "Canvas demo", BuildCanvasDemo);
    engine.scenes().RegisterScene(kControlsGalleryScene, "Controls gallery", BuildControlsGallery);
    engine.scenes().RegisterScene(kArtworkSoakScene, "Artwork soak", BuildArtworkSoak);
    engine.scenes().RegisterScene(kArtworkPaintScene, "Artwork paint", BuildArtworkPaint);
}

}  // namespace app
