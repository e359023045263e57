/*
 * Turns mouse and touch input into camera moves once per frame. OnUpdate runs MouseDrag first,
 * then reads the touches: one finger goes to MoveBy, two go through SpanOf and PinchedSize to
 * SetSize. Pan limits are applied in MoveBy and zoom limits in SetSize, while the last mouse
 * position and button state carry over between frames.
 */
#include "controls/PinchZoomBasic.h"

#include <cmath>
#include <optional>

#include "controls/ZoomGestures.h"
#include "controls/ZoomMath.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using engine::Vector2;
using engine::Vector3;

void PinchZoomBasic::OnCreate() {
    if (!cam) cam = engine::Camera::main();
}

void PinchZoomBasic::SetSize(float size) {
    if (cam) cam->orthographicSize = ClampSize(size, minOrthoZoom, maxOrthoZoom);
}

void PinchZoomBasic::ZoomIn(float value) {
    if (cam) SetSize(cam->orthographicSize - orthoZoomSpeed * value);
}

void PinchZoomBasic::ZoomOut(float value) {
    if (cam) SetSize(cam->orthographicSize + orthoZoomSpeed * value);
}

void PinchZoomBasic::ResetCamera() {
    if (cam) ResetView(*cam, maxOrthoZoom);
}

// The camera moves against the drag, so the view seems to follow the pointer. With speedPan 2 and
// a 0.02 s frame, a 50 pixel drag to the right moves it 2 units left before the limits apply.
// Callers must have checked cam.
void PinchZoomBasic::MoveBy(Vector2 movement, float lowerXOffset) {
    if (!std::isfinite(movement.x) || !std::isfinite(movement.y)) return;
    const float step = speedPan * engine::Time::deltaTime();
    const Vector3 p = cam->transform().position();
    cam->transform().SetPosition(
        {ClampLowerFirst(p.x - movement.x * step, panLimitMin.x - lowerXOffset, panLimitMax.x),
         ClampLowerFirst(p.y - movement.y * step, panLimitMin.y, panLimitMax.y), p.z});
}

// The pointer pans by how far it moved while a button is held. (Moving by
// where the pointer is, each frame, would slide the view into a corner at
// once, with or without a press.)
void PinchZoomBasic::MouseDrag() {
    const engine::Input& input = engine::Engine::Current().input();
    const Vector2 mouse{input.mousePosition().x, input.mousePosition().y};
    const bool down = input.touchCount() == 0 && input.GetMouseButton(0);
    if (down && mouseWasDown_ && panEnabled) MoveBy(mouse - lastMouse_, transform().position().x);
    mouseWasDown_ = down;
    lastMouse_ = mouse;
}

void PinchZoomBasic::OnUpdate() {
    // Forgetting the button here keeps the first drag after a pause from jumping by everything the
    // mouse moved meanwhile.
    if (!cam || !touchArea) {
        mouseWasDown_ = false;
        return;
    }
    MouseDrag();
    const engine::Input& input = engine::Engine::Current().input();
    if (input.touchCount() == 1 && panEnabled) {
        MoveBy(input.GetTouch(0).deltaPosition, 0);
    } else if (input.touchCount() == 2 && zoomEnabled) {
        if (const std::optional<PinchSpan> span = SpanOf(input.GetTouch(0), input.GetTouch(1)))
            SetSize(PinchedSize(cam->orthographicSize, span->previous, span->current,
                                orthoZoomSpeed, minOrthoZoom, maxOrthoZoom));
    }
}
