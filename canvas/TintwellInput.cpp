// The stroke driver of the canvas: each frame it reads the fingers or the
// primary button, finds the canvas pixel under them and applies the current
// draw mode, joining successive samples of a stroke with lines of dabs.
#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/CanvasGuard.h"
#include "canvas/Eraser.h"
#include "canvas/FingerFill.h"
#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

namespace gravlin_Tintwell {

using engine::Log;
using engine::Vector2;

namespace {

engine::Input& CurrentInput() {
    return engine::Engine::Current().input();
}

bool Finite(Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

// --- per-frame step ------------------------------------------------------------------

void Tintwell::OnUpdate() {
    WatchScreenSize();
    if (AwaitingRelease()) {
        // Still held from before a gesture: no stroke.
    } else if (enableTouch && (CurrentInput().touchCount() > 0 || wasTouching)) {
        TouchPaint();
    } else {
        // Without fingers on the screen the mouse paints, also on the touch
        // path: a desktop has no fingers, a tablet no mouse.
        MousePaint();
    }
    if (textureNeedsUpdate && (realTimeTexUpdate || engine::Time::time() > nextTextureUpdate)) {
        nextTextureUpdate = engine::Time::time() + textureUpdateSpeed;
        UpdateTexture();
    }
}

// After a resize the same screen point lands on another canvas pixel: the next
// sample of every stroke starts afresh instead of joining across the canvas.
void Tintwell::WatchScreenSize() {
    const engine::Engine& e = engine::Engine::Current();
    const int w = e.windowWidth(), h = e.windowHeight();
    if (w == screenW_ && h == screenH_) return;
    if (screenW_ >= 0) {
        wentOutside = true;
        fingerRejoin_.fill(true);
    }
    screenW_ = w;
    screenH_ = h;
}

void Tintwell::SetPanZoomMode(bool state) {
    isZoomingOrPanning = state;
    if (state) EndStrokeForGesture();
    SetEnabled(!state);
}

void Tintwell::BeginGesture() {
    if (isZoomingOrPanning) {
        EndStrokeForGesture();  // the zoom mode's pan had it already
        return;
    }
    gesturePaused_ = true;
    SetPanZoomMode(true);
}

void Tintwell::EndGesture() {
    if (!gesturePaused_) return;
    gesturePaused_ = false;
    SetPanZoomMode(false);
}

void Tintwell::EndStrokeForGesture() {
    // A line being dragged is dropped: its end would be wherever the fingers
    // went. What the stroke painted stays, one undo step as any stroke.
    EndLinePreview();
    onStample = false;
    wentOutside = true;
    wasTouching = false;
    fingerRejoin_.fill(true);
    awaitRelease_ = true;
    if (textureNeedsUpdate) UpdateTexture();
    if (hideUIWhilePainting && !isUIVisible) ShowUI();
}

bool Tintwell::AwaitingRelease() {
    if (!awaitRelease_) return false;
    const engine::Input& input = CurrentInput();
    // A new press paints at once; the old one's release must not end a stroke.
    bool freshPress = input.GetMouseButtonDown(0);
    for (const engine::Touch& t : input.touches())
        freshPress = freshPress || t.phase == engine::TouchPhase::Began;
    const bool held =
        input.touchCount() > 0 || input.GetMouseButton(0) || input.GetMouseButtonUp(0);
    awaitRelease_ = held && !freshPress;
    return awaitRelease_;
}

// --- pointer position ----------------------------------------------------------------

engine::EventSystem* Tintwell::Events() const {
    auto* events = dynamic_cast<engine::EventSystem*>(eventSystem.get());
    return events && events->isActiveAndEnabled() ? events : nullptr;
}

bool Tintwell::CastPointer(Vector2 screen) {
    const engine::Engine& e = engine::Engine::Current();
    const int w = e.windowWidth(), h = e.windowHeight();
    // Nothing to hit in a window without area, off the window, or on an empty
    // canvas; the camera cannot even form a ray in the first case.
    if (!cam || w <= 0 || h <= 0 || texWidth <= 0 || texHeight <= 0 || !Finite(screen))
        return false;
    if (screen.x < 0 || screen.y < 0 || screen.x >= float(w) || screen.y >= float(h)) return false;
    engine::RaycastHit candidate;
    const engine::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    if (!engine::Physics::Raycast(ray, candidate, std::numeric_limits<float>::infinity(),
                                  paintLayerMask))
        return false;
    const Vector2 uv = candidate.textureCoord;
    if (!Finite(uv)) return false;
    hit = candidate;
    castScreen_ = screen;
    return true;
}

Vector2 Tintwell::HitPixel() const {
    return {hit.textureCoord.x * float(texWidth), hit.textureCoord.y * float(texHeight)};
}

std::pair<int, int> Tintwell::Truncated(Vector2 p) const {
    // uv 1.0 gives texWidth: that is the last column, not one past it. Clamped
    // as floats, so that no value is too large for an int.
    const auto axis = [](float v, int size) {
        return int(std::clamp(v, 0.0f, float(std::max(size - 1, 0))));
    };
    return {axis(p.x, texWidth), axis(p.y, texHeight)};
}

float Tintwell::FingerRadiusOnCanvas() {
    // The scale is measured where the finger is, by casting beside it: it
    // follows whatever size and place the canvas has on the screen.
    const engine::RaycastHit tapped = hit;
    const Vector2 screen = castScreen_;
    const Vector2 at = HitPixel();
    float radius = fingerRadius;  // one canvas pixel per screen pixel if nothing beside it hits
    for (const Vector2 step : {Vector2{fingerRadius, 0}, Vector2{-fingerRadius, 0},
                               Vector2{0, fingerRadius}, Vector2{0, -fingerRadius}}) {
        if (CastPointer(screen + step)) {
            radius = (HitPixel() - at).Length();
            break;
        }
    }
    hit = tapped;
    castScreen_ = screen;
    return radius;
}

// --- what the current mode does -------------------------------------------------------

void Tintwell::StrokeStart(bool newUndoStep) {
    if (hideUIWhilePainting && isUIVisible) HideUI();
    if (undoEnabled && newUndoStep) GrabUndoBufferNow();
    if (strokeFinger_ >= 0)
        fingerLockPending_[size_t(strokeFinger_)] = useLockArea;
    else
        lockAreaPending_ = useLockArea;
    lockRefused_ = false;
    lockMissingWarned_ = false;
}

std::optional<std::pair<int, int>> Tintwell::LockSeed(int x, int y) {
    // As a bucket tap does (FingerFill): a stroke that starts on an outline or
    // its soft edge means the area beside it. Seeded on a half-opaque pixel,
    // the area would take in every line and region of the page.
    if (!useMaskLayerOnly || maskPixels.size() != BufferBytes()) return std::pair{x, y};
    return NearestOpenMaskPixel(*this, x, y, FingerRadiusOnCanvas());
}

void Tintwell::LockAreaOnEntry(int x, int y) {
    bool& pending =
        strokeFinger_ >= 0 ? fingerLockPending_[size_t(strokeFinger_)] : lockAreaPending_;
    if (!pending) return;
    pending = false;
    if (!useLockArea) return;
    const std::optional<std::pair<int, int>> seed = LockSeed(x, y);
    if (strokeFinger_ >= 0) {
        if (seed)
            fingerLocks_.Build(*this, strokeFinger_, seed->first, seed->second);
        else
            fingerLocks_.Lift(strokeFinger_);
        lockRefused_ = !fingerLocks_.Use(*this, strokeFinger_);
    } else {
        // A stroke on a thick line with no area within the finger paints nothing.
        lockRefused_ = !seed;
        if (seed) CreateAreaLockMask(seed->first, seed->second);
    }
}

bool Tintwell::LockAreaMissing() {
    if (!useLockArea) return false;
    if (lockRefused_) return true;
    if (lockMaskPixels.size() == BufferBytes()) return false;
    if (!lockMissingWarned_)
        WarnSkipped("Stroke", "lockMaskPixels do not match texWidth x texHeight");
    lockMissingWarned_ = true;
    return true;
}

void Tintwell::EndStroke() {
    // A stroke that changed no pixel leaves the undo list as it was.
    if (undoEnabled) FinishUndoStep();
    if (hideUIWhilePainting && !isUIVisible) ShowUI();
}

void Tintwell::ModeDab(int x, int y, bool singlePointer, bool pressStart) {
    LockAreaOnEntry(x, y);
    switch (drawMode) {
        case DrawMode::Default:
        case DrawMode::CustomBrush:
        case DrawMode::Pattern:
        case DrawMode::Eraser:
            if (LockAreaMissing()) return;
            break;
        default:
            break;
    }
    switch (drawMode) {
        case DrawMode::Default:
            DrawCircle(x, y);
            break;
        case DrawMode::CustomBrush:
            DrawCustomBrush(x, y);
            break;
        case DrawMode::FloodFill:
            // Held still, a press would fill the same region every frame. A new
            // press always fills: the colour may have changed since the last one.
            if (!singlePointer || pressStart || !(pixelUVOld == pixelUV)) {
                // A tap on a thick line that finds no area beside it does nothing.
                if (FillUnderFinger(*this, x, y, FingerRadiusOnCanvas()))
                    onToolApplied.Invoke(DrawMode::FloodFill);
            }
            break;
        case DrawMode::Pattern:
            DrawPatternCircle(x, y);
            break;
        case DrawMode::ShapeLines:
            // One line at a time: the finger that began it drags it.
            if (strokeFinger_ >= 0 && lineFinger_ < 0) lineFinger_ = strokeFinger_;
            if (strokeFinger_ >= 0 && lineFinger_ != strokeFinger_) break;
            DrawShapeLinePreview(snapLinesToGrid ? SnapToGrid(x) : x,
                                 snapLinesToGrid ? SnapToGrid(y) : y);
            break;
        case DrawMode::Eraser:
            if (eraserMode == EraserMode::Default) {
                EraseWithImage(x, y);
            } else {
                ClearColorAsPaint eraser(*this);
                DrawCircle(x, y);
            }
            break;
        case DrawMode::Stample:
            if (singlePointer) {
                onStample = true;
                return;  // nothing changes until the release
            }
            break;
        case DrawMode::Text:
        case DrawMode::Image:
        case DrawMode::NoDraw:
            break;
    }
    textureNeedsUpdate = true;
}

void Tintwell::ModeLine(Vector2 from, Vector2 to) {
    if (drawMode != DrawMode::ShapeLines && LockAreaMissing()) return;
    switch (drawMode) {
        case DrawMode::Default:
            DrawLine(from, to);
            break;
        case DrawMode::CustomBrush:
            DrawLineWithBrush(from, to);
            break;
        case DrawMode::Pattern:
            DrawLineWithPattern(from, to);
            break;
        case DrawMode::Eraser:
            if (eraserMode == EraserMode::Default)
                EraseWithImageLine(from, to);
            else
                EraseWithBackgroundColorLine(from, to);
            break;
        default:
            break;
    }
}

int Tintwell::SnapToGrid(int val) const {
    return gridSize > 0 ? val / gridSize * gridSize : val;
}

void Tintwell::DrawShapeLinePreview(int x, int y) {
    const engine::Vector3 p = PixelToWorld(referenceArea ? x - 59 : x, y);
    if (!haveStartedLine) {
        haveStartedLine = true;
        firstClickX = x;
        firstClickY = y;
        if (lineRenderer) lineRenderer->SetPosition(0, p);
        if (previewLineCircleStart) previewLineCircleStart->transform().SetPosition(p);
        // The end starts on the start too, instead of where it was parked: a
        // strip out to the parked point would cross the screen for a frame.
        if (lineRenderer) lineRenderer->SetPosition(1, p);
        if (previewLineCircleEnd) previewLineCircleEnd->transform().SetPosition(p);
    } else {
        if (lineRenderer) lineRenderer->SetPosition(1, p);
        if (previewLineCircleEnd) previewLineCircleEnd->transform().SetPosition(p);
    }
}

bool Tintwell::EndLinePreview() {
    const bool started = haveStartedLine;
    haveStartedLine = false;
    lineFinger_ = -1;
    ParkLinePreview();
    return started;
}

void Tintwell::DrawFinalLine(Vector2 end) {
    if (LockAreaMissing()) return;
    // Lengthened by a quarter of the brush at both ends, each end dabbed
    // (the line's own dabs fall every brushSizeDiv4 + 1 points, not on its
    // ends), so that the round ends cover the points the child chose.
    const Vector2 along = end - Vector2{float(firstClickX), float(firstClickY)};
    const float length = along.Length();
    Vector2 d{};
    if (length > 0 && std::isfinite(length)) d = along * (float(brushSize) * 0.25f / length);
    const int dx = int(d.x), dy = int(d.y);
    const int startX = firstClickX - dx, startY = firstClickY - dy;
    int endX = int(end.x) + dx, endY = int(end.y) + dy;
    if (snapLinesToGrid) {
        endX = SnapToGrid(endX);
        endY = SnapToGrid(endY);
    }
    DrawCircle(startX, startY);
    DrawLine(startX, startY, endX, endY);
    DrawCircle(endX, endY);
    textureNeedsUpdate = true;
}

// --- single pointer --------------------------------------------------------------------

void Tintwell::MousePaint() {
    engine::Input& input = CurrentInput();
    engine::EventSystem* events = Events();
    if (events) {
        // On a touch screen the first finger is the button; the UI routes it by its id.
        const int pointer =
            input.touchCount() > 0 ? input.GetTouch(0).fingerId : engine::kMousePointerId;
        if (events->IsPointerOverGameObject(pointer) || events->currentSelectedGameObject()) {
            // Let go over a control: the line or stamp is dropped rather than left
            // pending, or the next stroke would start from this one's first point.
            // Pressed on a control, or slid over one mid-stroke: where the pointer
            // comes onto the canvas starts a new segment, as from off the canvas,
            // instead of a chord across the control.
            if (input.GetMouseButton(0)) wentOutside = true;
            if (input.GetMouseButtonUp(0)) {
                EndLinePreview();
                onStample = false;
                // The press ended on the control: the next press starts afresh
                // (a fill tap right after choosing the bucket must fill).
                wentOutside = false;
                EndStroke();
            }
            return;
        }
    }
    const Vector2 mouse{input.mousePosition().x, input.mousePosition().y};
    const bool down = input.GetMouseButtonDown(0);
    const bool released = input.GetMouseButtonUp(0);

    if (down) {
        strokeFinger_ = -1;
        StrokeStart(true);
        if (useLockArea) {
            if (!CastPointer(mouse)) return;  // built where the stroke reaches the canvas
            const auto [x, y] = Truncated(HitPixel());
            LockAreaOnEntry(x, y);
        }
    }
    if (input.GetMouseButton(0)) {
        if (!CastPointer(mouse)) {
            wentOutside = true;
            return;
        }
        pixelUVOld = pixelUV;
        pixelUV = HitPixel();
        if (wentOutside) {
            pixelUVOld = pixelUV;
            wentOutside = false;
        }
        const auto [x, y] = Truncated(pixelUV);
        ModeDab(x, y, true, down);
    }
    if (released && onStample) {
        onStample = false;
        if (!LockAreaMissing()) {
            const auto [x, y] = Truncated(pixelUV);
            DrawCustomBrush(x, y);
            textureNeedsUpdate = true;
            onToolApplied.Invoke(DrawMode::Stample);
        }
    }
    if (down) {
        if (!CastPointer(mouse)) return;
        pixelUVOld = pixelUV;
    }
    // Only inside a stroke: an upload marked by a load or an undo between
    // strokes is no reason to draw (and the lock area may not be built yet).
    if (connectBrushStokes && textureNeedsUpdate && (input.GetMouseButton(0) || released)) {
        ModeLine(pixelUVOld, pixelUV);
        pixelUVOld = pixelUV;
        textureNeedsUpdate = true;
    }
    if (!released) return;
    if (getAreaSize && useLockArea && useMaskLayerOnly && drawMode != DrawMode::FloodFill)
        LockAreaFillWithThresholdMaskOnlyGetArea(initialX, initialY, true);
    if (drawMode == DrawMode::ShapeLines && EndLinePreview()) DrawFinalLine(pixelUV);
    EndStroke();
}

// --- fingers ---------------------------------------------------------------------------

void Tintwell::RejoinFinger(int fingerId) {
    if (fingerId >= 0 && fingerId < kMaxFingers) fingerRejoin_[size_t(fingerId)] = true;
}

// A finger whose first frame is skipped (it came down on a control) has no
// position of its own yet: its first sample on the canvas starts afresh
// instead of joining whatever that finger id painted last.
void Tintwell::SkipTouchFrame() {
    for (const engine::Touch& t : CurrentInput().touches())
        if (t.phase == engine::TouchPhase::Began) RejoinFinger(t.fingerId);
}

bool Tintwell::TouchesOnControls(engine::EventSystem& events) {
    engine::Input& input = CurrentInput();
    // Only the touches the previous frame did not reach are tested again.
    for (int k = std::max(i, 0); k < input.touchCount(); ++k) {
        const int finger = input.GetTouch(k).fingerId;
        if (events.IsPointerOverGameObject(finger)) {
            i = k;
            // Over a control mid-stroke: its way back is a new segment.
            RejoinFinger(finger);
            return true;
        }
        i = k + 1;
    }
    events.Process();  // a press this frame may clear the selection
    return events.currentSelectedGameObject() != nullptr;
}

// One finger's share of the frame: its own stroke, with its own lock area.
// False when the frame's touches stop here.
bool Tintwell::TouchSample(const engine::Touch& t, engine::EventSystem* events) {
    const int f = t.fingerId;
    if (f < 0 || f >= kMaxFingers || size_t(f) >= pixelUVs.size() ||
        size_t(f) >= pixelUVOlds.size()) {
        if (t.phase == engine::TouchPhase::Began)
            Log::Warning("Finger id " + std::to_string(f) +
                         " has no stroke slot, the touch is ignored");
        return true;
    }
    strokeFinger_ = f;
    lastFinger_ = f;
    const size_t slot = size_t(f);
    const bool began = t.phase == engine::TouchPhase::Began;
    const bool moved = t.phase == engine::TouchPhase::Moved;
    if (began) {
        // The fingers of one gesture paint one undo step together.
        StrokeStart(!wasTouching);
        wasTouching = true;
        if (useLockArea) {
            if (!CastPointer(t.position)) {
                wentOutside = true;
                return false;
            }
            pixelUVs[slot] = HitPixel();
            if (wentOutside) {
                pixelUVOlds[slot] = pixelUVs[slot];
                wentOutside = false;
            }
            const auto [x, y] = Truncated(pixelUVs[slot]);
            LockAreaOnEntry(x, y);
        }
    }
    if (useLockArea) lockRefused_ = !fingerLocks_.Use(*this, f);
    if (moved && events && events->IsPointerOverGameObject(f)) {
        // Slid over a control: nothing is painted under it, and the way
        // back starts a new segment.
        fingerRejoin_[slot] = true;
        return true;
    }
    if (began || moved) {
        if (CastPointer(t.position)) {
            pixelUVOlds[slot] = pixelUVs[slot];
            pixelUVs[slot] = HitPixel();
            if (fingerRejoin_[slot]) {
                pixelUVOlds[slot] = pixelUVs[slot];
                fingerRejoin_[slot] = false;
            }
            const auto [x, y] = Truncated(pixelUVs[slot]);
            ModeDab(x, y, false, began);
            textureNeedsUpdate = true;
            wasTouching = true;  // so that the gesture's end is handled
        } else {
            // Off the canvas (or the window): the way back starts a new segment.
            fingerRejoin_[slot] = true;
        }
    }
    if (began) pixelUVOlds[slot] = pixelUVs[slot];
    if (connectBrushStokes && textureNeedsUpdate) {
        ModeLine(pixelUVOlds[slot], pixelUVs[slot]);
        textureNeedsUpdate = true;
        pixelUVOlds[slot] = pixelUVs[slot];
    }
    return true;
}

void Tintwell::EndTouchGesture() {
    wasTouching = false;
    fingerLocks_.EndGesture();
    if (useLockArea && useMaskLayerOnly && drawMode == DrawMode::Default)
        LockAreaFillWithThresholdMaskOnlyGetArea(initialX, initialY, true);
    const int lineFinger = lineFinger_ >= 0 ? lineFinger_ : lastFinger_;
    if (drawMode == DrawMode::ShapeLines && EndLinePreview() && lineFinger >= 0)
        DrawFinalLine(pixelUVs[size_t(lineFinger)]);
    EndStroke();
}

void Tintwell::TouchPaint() {
    engine::Input& input = CurrentInput();
    const int count = input.touchCount();
    engine::EventSystem* events = Events();
    if (events && TouchesOnControls(*events)) return SkipTouchFrame();
    i = 0;
    for (const engine::Touch& t : input.touches()) {
        touch = t;
        ++i;
        const bool goOn = TouchSample(t, events);
        strokeFinger_ = -1;
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled)
            fingerLocks_.Lift(t.fingerId);
        if (!goOn) return SkipTouchFrame();
    }
    if (wasTouching && count == 0) EndTouchGesture();
}

}  // namespace gravlin_Tintwell
