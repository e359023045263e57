/*
 * Drives the camera's size and position from touches, mouse and keys, and clamps each move to a
 * map rectangle. Each frame handles a window resize, then the pinch state, then touch or desktop
 * input, and last picks the map limits and the canvas filter for the size reached. Zoom steps and
 * pinches set the size first and clamp the position second, because the clamp depends on the size.
 * Two flags, pinching_ and mouseWasPanning_, carry a gesture from frame to frame.
 */
#include "controls/PinchZoomCamera.h"

#include <cmath>

#include "controls/ZoomGestures.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

using engine::Vector2;
using engine::Vector3;

namespace {

bool Finite(Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool AnyHeld(const engine::Input& input, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (input.GetKey(key)) return true;
    return false;
}

bool AnyDown(const engine::Input& input, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (input.GetKeyDown(key)) return true;
    return false;
}

}  // namespace

void PinchZoomCamera::OnCreate() {
    if (!cam) cam = engine::Camera::main();
}

// Without a backdrop the picture supplies the starting limits; with neither, the map fields keep
// the values they had.
void PinchZoomCamera::OnStart() {
    First();
    if (!rendererFull) Second();
}

gravlin_Tintwell::Tintwell* PinchZoomCamera::Canvas() const {
    return rendererColoring ? rendererColoring->GetComponent<gravlin_Tintwell::Tintwell>()
                            : nullptr;
}

void PinchZoomCamera::First() {
    if (!rendererFull) return;
    const ZoomLimits l = LimitsOf(rendererFull->bounds());
    mapMinX = l.mapMinX, mapMaxX = l.mapMaxX, mapMinY = l.mapMinY, mapMaxY = l.mapMaxY;
}

void PinchZoomCamera::Second() {
    if (!rendererColoring) return;
    const ZoomLimits l = LimitsOf(rendererColoring->bounds());
    mapMinX = l.mapMinX, mapMaxX = l.mapMaxX, mapMinY = l.mapMinY, mapMaxY = l.mapMaxY;
}

// Works for the current size, so call it after SetSize. A missing camera or a non-finite aspect
// counts as a square view.
Vector3 PinchZoomCamera::ClampCamera(Vector3 position) const {
    const float aspect = cam ? cam->aspect() : 1;
    return ClampView(position, Size(), std::isfinite(aspect) ? aspect : 1,
                     {mapMinX, mapMaxX, mapMinY, mapMaxY});
}

void PinchZoomCamera::SetSize(float size) {
    if (cam) cam->orthographicSize = ClampSize(size, minOrthoZoom, maxOrthoZoom);
}

void PinchZoomCamera::MoveTo(Vector3 position) {
    if (cam) cam->transform().SetPosition(position);
}

void PinchZoomCamera::ZoomIn() {
    if (!cam) return;
    SetSize(Size() - speedZoomButton);
    MoveTo(ClampCamera(cam->transform().position()));
}

void PinchZoomCamera::ZoomOut() {
    if (!cam) return;
    SetSize(Size() + speedZoomButton);
    Vector3 p = cam->transform().position();
    // Zoomed out to the limit, the view is centred on x 0, y 0 again. With the defaults, a step
    // from 95 asks for 105, is held at 100 and recentres.
    if (Size() == maxOrthoZoom) p.x = p.y = 0;
    MoveTo(ClampCamera(p));
}

void PinchZoomCamera::ResetCamera() {
    if (cam) ResetView(*cam, maxOrthoZoom);
}

void PinchZoomCamera::Pan(Vector2 movement) {
    // From kPictureLimitSize upwards there is no panning. A non-finite movement is dropped, since
    // it would stay in the camera position and spoil every later pan.
    if (!cam || !Finite(movement) || Size() >= kPictureLimitSize) return;
    const float step = speedPan * engine::Time::deltaTime();
    const Vector3 p = cam->transform().position();
    MoveTo(ClampCamera({p.x - movement.x * step, p.y - movement.y * step, p.z}));
}

void PinchZoomCamera::Pinch(const engine::Touch& a, const engine::Touch& b) {
    // Without a usable span, neither size nor position changes.
    const std::optional<PinchSpan> span = SpanOf(a, b);
    if (!cam || !span) return;
    SetSize(PinchedSize(Size(), span->previous, span->current, orthoZoomSpeed, minOrthoZoom,
                        maxOrthoZoom));
    Vector3 p = cam->transform().position();
    if (Size() == maxOrthoZoom) p.x = p.y = 0;
    MoveTo(ClampCamera(p));
}

// One finger changes nothing here, so finger counts of 2, 1, 2, 0 make a single gesture with one
// BeginGesture and one EndGesture. A count of 0 also comes from leaving the zoom mode, which ends
// a pinch with the fingers still down. The end does not ask for zoomEnabled, so switching zoom off
// cannot leave the gesture open.
void PinchZoomCamera::FollowPinch(int touchCount) {
    gravlin_Tintwell::Tintwell* canvas = Canvas();
    if (touchCount >= 2 && zoomEnabled && !pinching_) {
        pinching_ = true;
        if (canvas) canvas->BeginGesture();
    } else if (touchCount == 0 && pinching_) {
        pinching_ = false;
        if (canvas) canvas->EndGesture();
    }
}

void PinchZoomCamera::Desktop() {
    const engine::Input& input = engine::Engine::Current().input();
    const Vector2 mouse{input.mousePosition().x, input.mousePosition().y};
    engine::EventSystem* events = engine::EventSystem::current();
    const bool overControl = events && events->IsPointerOverGameObject(engine::kMousePointerId);

    const float wheel = input.mouseScrollDelta().y;
    // Only the sign of the wheel counts: a delta of 3 zooms one speedZoomButton step, just like a
    // delta of 1. Over a control the wheel does not zoom.
    if (zoomEnabled && std::isfinite(wheel) && wheel != 0 && !overControl) {
        if (wheel > 0)
            ZoomIn();
        else
            ZoomOut();
    }
    if (zoomEnabled && AnyHeld(input, {"left ctrl", "right ctrl", "left gui", "right gui"})) {
        if (AnyDown(input, {"=", "+", "keypad +"})) ZoomIn();
        if (AnyDown(input, {"-", "keypad -"})) ZoomOut();
        if (AnyDown(input, {"0", "keypad 0"})) ResetCamera();
    }

    // The right button pans at any time; the left one while panning is the tool.
    const bool dragging = input.touchCount() == 0 &&
                          (input.GetMouseButton(1) || (touchArea && input.GetMouseButton(0)));
    // Needs the flag from the frame before, so the first frame of a drag only records where the
    // mouse is and the view does not jump.
    if (dragging && mouseWasPanning_ && panEnabled) Pan(mouse - lastMouse_);
    // A pan already under way goes on across controls. A press on a control starts no pan until
    // the pointer has left it with the button still held.
    mouseWasPanning_ = dragging && (mouseWasPanning_ || !overControl);
    lastMouse_ = mouse;
}

void PinchZoomCamera::KeepInsideAfterResize() {
    const engine::Engine& e = engine::Engine::Current();
    if (e.windowWidth() == windowW_ && e.windowHeight() == windowH_) return;
    // The stored width starts at -1, so the first frame only records the window size.
    const bool resized = windowW_ >= 0;
    windowW_ = e.windowWidth();
    windowH_ = e.windowHeight();
    // The picture was laid out again for the new window: keep the zoom, and
    // the view inside the picture's new place.
    if (resized && cam && Size() < maxOrthoZoom) {
        // The limits must be read again before the clamp, as OnUpdate refreshes them only at the
        // end of the frame.
        if (Size() <= kPictureLimitSize) Second();
        MoveTo(ClampCamera(cam->transform().position()));
    }
}

// Up to 2x a sheet pixel is at most two screen pixels and linear sampling
// keeps the edges of strokes smooth; closer, linear would blur a child's flat
// colours and crisp outlines into a haze, and nearest keeps them as painted.
// One quad with clamped edges: no seams at any zoom.
void PinchZoomCamera::SampleForMagnification() {
    gravlin_Tintwell::Tintwell* canvas = Canvas();
    // Size() is 0 without a camera, so this test also guards the use of cam below, besides both
    // divisions.
    if (!canvas || !rendererColoring || canvas->texWidth <= 0 || Size() <= 0) return;
    // The size is half the view's height in world units. A picture 40 units wide in an 800 pixel
    // high view at size 10 covers 40 * 800 / 20 = 1600 pixels; on a 640 texel sheet that is 2.5x,
    // so Point. At size 20 it is 1.25x, so Bilinear.
    const float screenWidth =
        rendererColoring->bounds().size.x * float(cam->pixelHeight()) / (2 * Size());
    const float magnification = screenWidth / float(canvas->texWidth);
    if (!std::isfinite(magnification)) return;
    canvas->filterMode =
        magnification > 2 ? engine::FilterMode::Point : engine::FilterMode::Bilinear;
    if (canvas->drawingTexture) canvas->drawingTexture->SetFilter(canvas->filterMode);
}

void PinchZoomCamera::OnUpdate() {
    if (!cam) return;
    KeepInsideAfterResize();
    const engine::Input& input = engine::Engine::Current().input();
    const int touches = input.touchCount();
    // Only in the zoom mode do fingers move the picture: outside it every
    // finger paints (two children at one tablet).
    FollowPinch(touchArea ? touches : 0);
    // The finger left over from a pinch must not pan, so pinching_ blocks this until all fingers
    // are up.
    if (touches == 1 && panEnabled && touchArea && !pinching_) {
        Pan(input.GetTouch(0).deltaPosition);
    } else if (touches == 2 && zoomEnabled && touchArea) {
        Pinch(input.GetTouch(0), input.GetTouch(1));
    }
    if (touches == 0) Desktop();
    // Chosen after the input, so the limits suit the size just reached and serve the next frame's
    // moves. Reading the bounds every frame also follows a picture that was moved or resized.
    if (Size() <= kPictureLimitSize)
        Second();
    else
        First();
    SampleForMagnification();
}

void PinchZoomCamera::VisitRefs(engine::RefVisitor& v) {
    v(rendererColoring);
    v(rendererFull);
    v(cam);
}
