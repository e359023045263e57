#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// A simpler pinch and pan over the main camera, inside fixed pan limits set in
// the scene, without the picture's limits or recentring. While `touchArea` is
// on: a mouse drag or one finger pans, two fingers zoom. The engine's cameras
// are all orthographic, so the perspective settings are kept for scenes that
// set them and change nothing.
class PinchZoomBasic final : public engine::ComponentOf<PinchZoomBasic> {
public:
    float perspectiveZoomSpeed = 0.5f;
    float orthoZoomSpeed = 0.5f;
    float minOrthoZoom = 10;
    float maxOrthoZoom = 100;
    float minPerpectiveZoom = 10;
    float maxPerpectiveZoom = 100;
    bool panEnabled = true;
    float speedPan = 2;
    bool zoomEnabled = true;
    engine::Vector2 panLimitMin{}, panLimitMax{};
    engine::Ref<engine::Camera> cam;
    bool touchArea = false;

    // The camera size by orthoZoomSpeed x value, kept within the zoom limits.
    void ZoomIn(float value);
    void ZoomOut(float value);
    void ResetCamera();
    void ZoomArea(bool isArea) { touchArea = isArea; }

    void VisitRefs(engine::RefVisitor& v) override { v(cam); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetSize(float size);
    void MouseDrag();
    void MoveBy(engine::Vector2 screenMovement, float lowerXOffset);

    bool mouseWasDown_ = false;
    engine::Vector2 lastMouse_{};
};
