#include "app/Scenes.h"

#include "app/AppContent.h"
#include "app/ArtworkSoakScene.h"
#include "app/CanvasDemoScene.h"
#include "app/ControlsGalleryScene.h"
#include "app/DebugShow.h"
#include "app/MenuScene.h"
#include "app/PaintingScene.h"
#include "artwork/ArtworkKey.h"
#include "artwork/PageChoice.h"
#include "artwork/SaveLoad.h"
#include "engine/core/Engine.h"

namespace app {
namespace {

// The painting screen with the menu's choice: the chosen outline (or the blank
// sheet) as the canvas's mask and the difficulty's switches.
void BuildPainting(engine::Scene& scene) {
    PaintingScreen screen = BuildPaintingScene(scene);
    if (screen.canvas) AttachPageChoice(scene, *screen.canvas, BlankSheet());
}

}  // namespace

void RegisterScenes(engine::Engine& engine) {
    SaveLoad::showMessage = [](const std::string& text) { DebugShow::Message(text); };
    SaveLoad::artworkKey = ChosenArtworkKey;
    engine.scenes().RegisterScene(kMenuScene, "Menu", BuildMenu);
    engine.scenes().RegisterScene(kPaintingScene, "Painting", BuildPainting);
    engine.scenes().RegisterScene(kCanvasDemoScene, "Canvas demo", BuildCanvasDemo);
    engine.scenes().RegisterScene(kControlsGalleryScene, "Controls gallery", BuildControlsGallery);
    engine.scenes().RegisterScene(kArtworkSoakScene, "Artwork soak", BuildArtworkSoak);
    engine.scenes().RegisterScene(kArtworkPaintScene, "Artwork paint", BuildArtworkPaint);
}

}  // namespace app
