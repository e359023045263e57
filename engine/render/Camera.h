#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/OrthographicCamera.h"

namespace engine {

// An orthographic camera at its object's position, looking along +z with +y up
// (the object's rotation is not used). Its pixel size is the window's. The
// camera of an active object tagged "MainCamera" is the main camera.
class Camera final : public ComponentOf<Camera> {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float orthographicSize = 5;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0, 0, 0, 1};

    // The first active, enabled camera on an object tagged "MainCamera", or nullptr.
    static Camera* main();

    // Makes `object` the scene's main camera: tagged, 10 units in front of the
    // z = 0 plane the canvas and sprites lie in, with a Camera added.
    static Camera& MakeMain(SceneObject& object);

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return View().Aspect(); }
    // This camera's view now, for the conversions below and for drawing.
    OrthographicCamera View() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorldPoint(screen); }
    Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreenPoint(world); }
    Vector3 ViewportToWorldPoint(Vector3 v) const { return View().ViewportToWorldPoint(v); }
    Vector3 WorldToViewportPoint(Vector3 w) const { return View().WorldToViewportPoint(w); }
    Vector3 ScreenToViewportPoint(Vector3 s) const { return View().ScreenToViewportPoint(s); }
    Vector3 ViewportToScreenPoint(Vector3 v) const { return View().ViewportToScreenPoint(v); }
    Ray ScreenPointToRay(Vector3 screen) const { return View().ScreenPointToRay(screen); }

    // Draws the scene through this camera now, into the frame being built, so
    // that the screen can be read back before the frame ends (screenshots).
    // Does nothing without a scene renderer.
    void Render();
};

}  // namespace engine
