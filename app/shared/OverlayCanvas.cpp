/*
 * Builds a canvas with a scaler in the running engine, marks it to outlive scene loads and returns
 * it for the caller to fill.
 */
#include "app/shared/OverlayCanvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace app {

engine::SceneObject& OverlayCanvas(const std::string& name, int sortingOrder) {
    engine::SceneObject& object = engine::Engine::CreateObject(name);
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    object.AddComponent<engine::CanvasScaler>();
    engine::Engine::DontDestroyOnLoad(object);
    return object;
}

}  // namespace app
