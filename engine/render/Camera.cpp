/*
 * Finds the main camera by tag and turns a camera's settings into an OrthographicCamera snapshot
 * that does the actual conversions. The snapshot is built anew on each call, so a moved object or
 * a resized window takes effect at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

Camera& Camera::MakeMain(SceneObject& object) {
    object.SetTag(kMainCameraTag);
    object.transform().localPosition = {0, 0, -10};
    return object.AddComponent<Camera>();
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    // A tagged object whose cameras are all inactive or disabled doesn't end the search; the next
    // tagged object is tried.
    for (SceneObject* object : Engine::FindObjectsWithTag(kMainCameraTag)) {
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    // Without a current engine the size is 0, so a view taken then has no pixels.
    return Engine::HasCurrent() ? Engine::Current().windowWidth() : 0;
}

int Camera::pixelHeight() const {
    return Engine::HasCurrent() ? Engine::Current().windowHeight() : 0;
}

OrthographicCamera Camera::View() const {
    OrthographicCamera view;
    view.position = transform().position();
    view.orthographicSize = orthographicSize;
    view.nearClipPlane = nearClipPlane;
    view.farClipPlane = farClipPlane;
    view.pixelWidth = pixelWidth();
    view.pixelHeight = pixelHeight();
    return view;
}

void Camera::Render() {
    if (SceneRenderer* renderer = SceneRenderer::Current()) renderer->Render(this);
}

}  // namespace engine
