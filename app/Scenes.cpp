#include "app/Scenes.h"

#include "app/ArtworkSoakScene.h"
#include "app/CanvasDemoScene.h"
#include "app/ControlsGalleryScene.h"
#include "app/DebugShow.h"
#include "app/PaintingScene.h"
#include "app/TapToLoadScene.h"
#include "artwork/SaveLoad.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace app {
namespace {

engine::SceneObject& AddCamera(engine::Scene& scene, engine::Color background) {
    engine::SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag(engine::Camera::kMainCameraTag);
    object.transform().localPosition = {0, 0, -10};
    auto& camera = object.AddComponent<engine::Camera>();
    camera.backgroundColor = background;
    return object;
}

// A flat-coloured square of `size` world units.
engine::SceneObject& AddSquare(engine::Scene& scene, const char* name, engine::Color color,
                               float size) {
    auto texture = engine::Texture2D::Create(4, 4, "white");
    std::vector<engine::Color32> white(16, engine::Color32{255, 255, 255, 255});
    texture->SetPixels32(white);
    texture->Apply();
    engine::SceneObject& object = scene.CreateObject(name);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = engine::Sprite::Create(texture, 4 / size);
    sprite.color = color;
    return object;
}

// Stand-in for the menu: one control, so the runner and scenario tests can
// go from it to the painting screen.
void BuildMenu(engine::Scene& scene) {
    AddCamera(scene, {0.55f, 0.80f, 1.0f, 1});
    auto& start = AddSquare(scene, "Start", {0.30f, 0.75f, 0.35f, 1}, 3);
    start.AddComponent<TapToLoadScene>().sceneIndex = kPaintingScene;
}

void BuildPainting(engine::Scene& scene) {
    BuildPaintingScene(scene);
}

}  // namespace

void RegisterScenes(engine::Engine& engine) {
    SaveLoad::showMessage = [](const std::string& text) { DebugShow::Message(text); };
    engine.scenes().RegisterScene(kMenuScene, "Menu", BuildMenu);
    engine.scenes().RegisterScene(kPaintingScene, "Painting", BuildPainting);
    engine.scenes().RegisterScene(kCanvasDemoScene, "Canvas demo", BuildCanvasDemo);
    engine.scenes().RegisterScene(kControlsGalleryScene, "Controls gallery", BuildControlsGallery);
    engine.scenes().RegisterScene(kArtworkSoakScene, "Artwork soak", BuildArtworkSoak);
    engine.scenes().RegisterScene(kArtworkPaintScene, "Artwork paint", BuildArtworkPaint);
}

}  // namespace app
