/*
 * Tests the pointer against the sprite's bounds in world space at the press and again at the
 * release, and loads the scene if both hit.
 */
#include "app/shared/TapToLoadScene.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace app {

// Without a sprite or a main camera nothing is hit. Points on the edge count, and z is ignored.
bool TapToLoadScene::UnderPointer() const {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::main();
    if (!sprite || !camera) return false;
    const engine::Vector3 mouse = engine::Engine::Current().input().mousePosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    const engine::Bounds bounds = sprite->bounds();
    return world.x >= bounds.Min().x && world.x <= bounds.Max().x && world.y >= bounds.Min().y &&
           world.y <= bounds.Max().y;
}

void TapToLoadScene::OnUpdate() {
    engine::Input& input = engine::Engine::Current().input();
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still counts.
    if (input.GetMouseButtonDown(0)) pressedHere_ = UnderPointer();
    if (input.GetMouseButtonUp(0)) {
        if (pressedHere_ && UnderPointer())
            engine::Engine::Current().scenes().LoadScene(sceneIndex);
        pressedHere_ = false;
    }
}

}  // namespace app
