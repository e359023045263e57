#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/CanvasModel.h"
#include "canvas/FingerLocks.h"
#include "canvas/PixelBuffer.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Physics.h"
#include "engine/render/Texture2D.h"

namespace engine {
class EventSystem;
class Mesh;
}  // namespace engine

namespace gravlin_Tintwell {

// The painting surface: owns the artwork buffers (CanvasModel), the display
// texture and the quad it is shown on, and forwards the tools to the pixel
// functions. Each frame it reads the pointer and turns it into strokes
// (TintwellInput.cpp), then uploads a changed buffer at most once.
class Tintwell : public engine::ComponentOf<Tintwell>, public CanvasModel {
public:
    using AreaWasPainted = engine::Event<int, int, float, engine::Vector3>;

    bool enableTouch = false;
    int paintLayerMask = 1;  // layer 0 only
    bool createCanvasMesh = true;
    engine::Ref<engine::SceneObject> referenceArea;
    float canvasScaleFactor = 1.0f;
    bool realTimeTexUpdate = true;
    float textureUpdateSpeed = 0.1f;
    float nextTextureUpdate = 0;
    AreaWasPainted AreaPaintedEvent;
    // A fill or a stamp from the pointer has landed (the app answers with a sound).
    engine::Event<DrawMode> onToolApplied;
    // A colour was chosen to paint with (a swatch, the picker, the sampler),
    // also when it is the colour already in use.
    engine::Event<Color32> onPaintColorSet;
    engine::Vector2 canvasSizeAdjust{0, 0};
    std::string targetTexture = "_MainTex";
    engine::FilterMode filterMode = engine::FilterMode::Point;
    bool useMaskImage = false;
    engine::TextureHandle maskTex;
    std::vector<engine::TextureHandle> customBrushes;
    std::vector<engine::TextureHandle> customPatterns;
    engine::Ref<engine::SceneObject> previewLineCircle;
    engine::Ref<engine::SceneObject> previewLineCircleStart, previewLineCircleEnd;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float scaleAdjust = 1.0f;
    static constexpr float BASE_HEIGHT = 480.0f;
    engine::TextureHandle drawingTexture;
    bool overrideResolution = false;
    int overrideWidth = 1024, overrideHeight = 768;
    engine::Touch touch{};
    bool wasTouching = false;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::MeshRenderer> myRenderer;
    engine::RaycastHit hit;
    bool wentOutside = false;
    bool usingClearingImage = false;
    std::vector<engine::Vector2> pixelUVs, pixelUVOlds;
    engine::Ref<engine::SceneObject> userInterface;
    bool hideUIWhilePainting = false;
    bool isUIVisible = true;
    bool debugMode = false;
    engine::Ref<engine::Component> eventSystem;
    bool isZoomingOrPanning = false;
    // The camera size at which the quad is laid out on the screen, with the
    // camera at x = y = 0: the zoom's resting view, so that a quad rebuilt
    // while zoomed (a new page, a resize) lands where it would unzoomed. 0
    // lays it out through the camera as it is.
    float quadViewSize = 0;
    bool onStample = false;
    int i = 0;
    // How far from the finger's centre a bucket tap on an outline looks for
    // the area it means, in screen pixels.
    float fingerRadius = 6.0f;

    virtual void HideUI();
    virtual void ShowUI();

    void StartupValidation();
    void InitializeEverything();
    void CreateFullScreenQuad();
    // Shows the canvas on this rectangle of the screen (pixels, origin
    // bottom-left) instead: the quad, its hits and GetScreenshot follow.
    void ShowOnScreenRect(const engine::Rect& screen);
    void SetMaskImage(engine::TextureHandle newTexture);
    void ReadMaskImage();
    void ReadClearingImage();
    void SetCanvasImage(engine::TextureHandle newTexture);
    void ClearImage() { ClearImage(true); }
    void ClearImage(bool updateUndoBuffer);
    void ClearImageWithImage();
    void UpdateTexture();
    void UpdateLineModePreviewObjects();
    engine::Vector3 PixelToWorld(int x, int y) const;
    // Where a point of the picture (pixels from its bottom-left corner, y up,
    // fractions allowed) shows now, through the camera's zoom and pan: window
    // pixels from the bottom-left. What lies on the picture (stickers) is
    // placed with it.
    engine::Vector2 PictureToScreen(engine::Vector2 picture) const;
    // New texture with the artwork; the caller owns it.
    engine::TextureHandle GetCanvasAsTexture() const;
    engine::TextureHandle GetScreenshot();

    // A texture coordinate of a hit as a pixel inside the canvas: uv 1.0 lands
    // on the last column / row, not one past it.
    std::pair<int, int> PixelFromUV(engine::Vector2 uv) const;

    // Tools, forwarded to the pixel functions.
    void SetBrushSize(int newSize);
    void SetPaintColor(Color32 newColor);
    void SetBrushAlphaStrength(float val);
    void DrawCircle(int x, int y);
    void DrawPoint(int x, int y);
    void DrawLine(int startX, int startY, int endX, int endY);
    void DrawLine(engine::Vector2 start, engine::Vector2 end);
    void DrawLineWithBrush(engine::Vector2 start, engine::Vector2 end);
    void DrawLineWithPattern(engine::Vector2 start, engine::Vector2 end);
    void EraseWithImageLine(engine::Vector2 start, engine::Vector2 end);
    void EraseWithBackgroundColorLine(engine::Vector2 start, engine::Vector2 end);
    void EraseWithImage(int x, int y);
    void EraseWithBackgroundColor(int x, int y);
    void DrawPatternCircle(int x, int y);
    void DrawCustomBrush(int px, int py);
    void ReadCurrentCustomBrush();
    void ReadCurrentCustomPattern();
    void CallFloodFill(int x, int y);
    void CreateAreaLockMask(int x, int y);
    // Builds the lock mask and, with getArea, raises AreaPaintedEvent.
    void LockAreaFillWithThresholdMaskOnlyGetArea(int x, int y, bool getArea);
    // Undo steps: a stroke begins one (GrabUndoBufferNow) and finishes it when
    // it ends; a step that changed nothing is dropped. Undone steps can be
    // redone until the next change.
    void GrabUndoBufferNow();
    void FinishUndoStep();
    void DoUndo();
    void DoRedo();
    bool CanUndo() const;
    bool CanRedo() const;
    // Undo steps of what lies on the picture, in the same list as the
    // strokes: AddUndoAction appends one on its own (nothing while undo is
    // off); AttachUndoAction joins one to the step begun by
    // GrabUndoBufferNow, so that one undo reverts the pixels and it.
    void AddUndoAction(std::shared_ptr<UndoAction> action);
    void AttachUndoAction(std::shared_ptr<UndoAction> action);
    // The action of the newest undo step, or nullptr.
    const UndoAction* NewestUndoAction() const { return undoPixels.NewestAction(); }

    // Stroke driver, once per frame: fingers (enableTouch) or the primary button.
    void TouchPaint();
    void MousePaint();
    // Zoom and pan own the pointer: the canvas neither paints nor uploads
    // meanwhile. A stroke in progress ends where it is (its undo step kept, no
    // line on to where the pointer goes next), and painting starts again only
    // with a new press.
    void SetPanZoomMode(bool state);
    // A two-finger gesture has the pointer from now until EndGesture: as the
    // pan-zoom mode, unless that was on already.
    void BeginGesture();
    void EndGesture();
    void SetDrawModeBrush() { drawMode = DrawMode::Default; }
    void SetDrawModeShapes() { drawMode = DrawMode::CustomBrush; }
    void SetDrawModeFill() { drawMode = DrawMode::FloodFill; }
    void SetDrawModePattern() { drawMode = DrawMode::Pattern; }
    void SetDrawModeLine() { drawMode = DrawMode::ShapeLines; }
    void SetDrawModeEraser() { drawMode = DrawMode::Eraser; }
    void SetText() { drawMode = DrawMode::Text; }
    void DrawShapeLinePreview(int x, int y);
    // Rounds down to a multiple of gridSize; unchanged while there is no grid.
    int SnapToGrid(int val) const;

    static constexpr int kMaxFingers = FingerLocks::kFingers;  // every finger has its lock
    // Lock-area buffers held: one, and one more for each further area that
    // fingers paint in at once.
    int LockBuffers() const { return fingerLocks_.Buffers(*this); }

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Material* CanvasMaterial() const;
    // Display texture and canvas-sized buffers at texWidth x texHeight.
    void NewDrawingTexture();
    // Puts drawingTexture into the material with the canvas filter and clamping.
    void ShowDrawingTexture();
    // Canvas-sized buffers follow a mask of another size (see SetMaskImage).
    void ResizeCanvasTo(int width, int height);
    bool ResolveReferenceArea(std::vector<engine::Vector2>& corners);
    engine::Mesh& QuadMesh();                        // the mesh filter's, made when missing
    std::optional<engine::Rect> shownOnScreenRect_;  // what ShowOnScreenRect last built
    // The quad on these screen corners (bottom-left, top-left, top-right, bottom-right).
    void BuildQuad(const std::vector<engine::Vector2>& corners);
    void ParkLinePreview();
    // Brings drawingTexture up to date with the tiles of pixels that changed:
    // the artwork with the mask layer laid over it, as the screen shows it.
    void ShowPixels();

    // Stroke driver helpers (TintwellInput.cpp).
    engine::EventSystem* Events() const;
    // Casts the pointer ray at a screen point; true with `hit` set on the canvas.
    bool CastPointer(engine::Vector2 screen);
    engine::Vector2 HitPixel() const;
    // A pixel position truncated toward zero, kept on the canvas.
    std::pair<int, int> Truncated(engine::Vector2 p) const;
    // A press or a finger begins: the controls hide, the undo step begins
    // (one per gesture of the fingers), and the lock area waits for the
    // stroke's first pixel on the canvas.
    void StrokeStart(bool newUndoStep);
    // Where the lock area of a stroke that starts at (x, y) is seeded:
    // there, or on a page the open paper nearest to it within the finger
    // (nothing: no area, the stroke paints nothing).
    std::optional<std::pair<int, int>> LockSeed(int x, int y);
    // The straight line being dragged, to `end`, as it is let go.
    void DrawFinalLine(engine::Vector2 end);
    void EndStroke();
    void ModeDab(int x, int y, bool singlePointer, bool pressStart);
    // fingerRadius in canvas pixels around the last hit.
    float FingerRadiusOnCanvas();
    void ModeLine(engine::Vector2 from, engine::Vector2 to);
    // Builds the lock area where a stroke that began off the canvas first
    // reaches it, before its first dab.
    void LockAreaOnEntry(int x, int y);
    // True (warned once per stroke) when the lock area is on but has no mask
    // of the canvas's size: the stroke then paints nothing.
    bool LockAreaMissing();
    // Ends a line drag: parks the preview; true when a line was being dragged.
    bool EndLinePreview();
    void WatchScreenSize();
    void EndStrokeForGesture();
    // TouchPaint's parts: true when this frame's touches belong to a control.
    bool TouchesOnControls(engine::EventSystem& events);
    void SkipTouchFrame();
    void RejoinFinger(int fingerId);
    // One finger's sample; false when the frame stops (a lock-area stroke
    // that began off the canvas).
    bool TouchSample(const engine::Touch& t, engine::EventSystem* events);
    void EndTouchGesture();
    // Nothing is painted until every finger and the button are up.
    bool AwaitingRelease();

    bool initializing_ = false;
    // A finger whose next hit must not be joined to its last one (it left the
    // canvas, or the screen changed size under it).
    std::array<bool, kMaxFingers> fingerRejoin_{};
    int lastFinger_ = -1;             // the last finger processed with a slot
    bool lockAreaPending_ = false;    // the stroke began off the canvas
    bool lockMissingWarned_ = false;  // in this stroke
    // Each finger paints its own stroke in its own lock area.
    FingerLocks fingerLocks_;
    std::array<bool, kMaxFingers> fingerLockPending_{};
    int strokeFinger_ = -1;     // the finger being processed; -1: the mouse path
    int lineFinger_ = -1;       // the finger that drags the straight line
    bool lockRefused_ = false;  // the stroke's lock seed found no area
    int screenW_ = -1, screenH_ = -1;
    bool awaitRelease_ = false;
    bool gesturePaused_ = false;    // BeginGesture turned the pan-zoom mode on
    engine::Vector2 castScreen_{};  // screen point of the last hit
};

// A texture's pixels in buffer layout (unreadable textures read as transparent).
PixelBuffer PixelBufferFrom(const engine::Texture2D& texture);

}  // namespace gravlin_Tintwell
