#pragma once

#include "canvas/Tintwell.h"
#include "controls/ZoomMath.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

// Zooms and pans the main camera over the picture and keeps the view inside
// it. While `touchArea` is on (the zoom mode) two fingers pinch and one
// finger, or a mouse drag, pans; outside it the fingers paint, each its own
// stroke, and never move the picture. The wheel, ctrl/cmd with + or - and
// the zoom buttons step the zoom in any mode.
class PinchZoomCamera final : public engine::ComponentOf<PinchZoomCamera> {
public:
    float orthoZoomSpeed = 0.5f;
    float minOrthoZoom = 10;
    float maxOrthoZoom = 100;
    bool panEnabled = true;
    float speedPan = 2;
    bool zoomEnabled = true;
    float speedZoomButton = 10;
    float mapMinX = 0, mapMaxX = 0, mapMinY = 0, mapMaxY = 0;
    engine::Ref<engine::Renderer> rendererColoring;
    engine::Ref<engine::Renderer> rendererFull;
    engine::Ref<engine::Camera> cam;
    bool touchArea = false;

    void ZoomIn();
    void ZoomOut();
    void ResetCamera();
    void ZoomArea(bool isArea) { touchArea = isArea; }
    engine::Vector3 ClampCamera(engine::Vector3 position) const;
    void First();   // limits from the backdrop
    void Second();  // limits from the picture

    // The canvas shown by rendererColoring, which a pinch pauses.
    gravlin_Tintwell::Tintwell* Canvas() const;

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    float Size() const { return cam ? cam->orthographicSize : 0; }
    void SetSize(float size);
    void MoveTo(engine::Vector3 position);
    void Pan(engine::Vector2 screenMovement);
    void Pinch(const engine::Touch& a, const engine::Touch& b);
    void Desktop();
    // A pinch owns the pointer from its second finger until the last is lifted.
    void FollowPinch(int touchCount);
    void KeepInsideAfterResize();
    // Nearest sampling once a sheet pixel covers more than two screen pixels,
    // linear up to there (see the .cpp).
    void SampleForMagnification();

    bool pinching_ = false;
    bool mouseWasPanning_ = false;
    engine::Vector2 lastMouse_{};
    int windowW_ = -1, windowH_ = -1;
};
