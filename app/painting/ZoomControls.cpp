#include "app/painting/ZoomControls.h"

#include "app/painting/PaintingLayout.h"
#include "app/painting/ZoomModeTools.h"
#include "app/shared/ButtonAnimation.h"
#include "app/shared/UiKit.h"
#include "canvas/Tintwell.h"
#include "controls/PinchZoomCamera.h"
#include "controls/ZoomButton.h"
#include "controls/ZoomMode.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace app {
namespace {

using engine::At;
using engine::SceneObject;
using engine::TopLeft;

constexpr float kZoomButton = 80, kGap = 12;
constexpr int kColumnButtons = 4;
// The save and share buttons stand 16 from the right, 96 wide; the column
// stands 16 to their left, as a short wide window has no room under them.
constexpr float kFromRight = 16 + 96 + 16;
// The camera's resting size (the whole sheet) and four times closer at most;
// each button press is a quarter of the way, so two presses are 2x and three 4x.
constexpr float kRestSize = 5, kClosestSize = kRestSize / 4;
constexpr float kButtonStep = (kRestSize - kClosestSize) / 3;

PinchZoomCamera& AddCameraZoom(engine::Camera& camera, gravlin_Tintwell::Tintwell& canvas) {
    camera.orthographicSize = kRestSize;
    canvas.quadViewSize = kRestSize;
    PinchZoomCamera& zoom = camera.gameObject().AddComponent<PinchZoomCamera>();
    zoom.cam = &camera;
    zoom.maxOrthoZoom = kRestSize;
    zoom.minOrthoZoom = kClosestSize;
    zoom.speedZoomButton = kButtonStep;
    // A finger spread across a quarter of an 800-pixel window is about 2x.
    zoom.orthoZoomSpeed = 0.0125f;
    // About finger speed at 60 frames a second on an 800-pixel window at 2x.
    zoom.speedPan = 0.375f;
    zoom.rendererColoring = canvas.GetComponent<engine::MeshRenderer>();
    return zoom;
}

// A card over the sheet that shows how to zoom, with its OK.
SceneObject& AddZoomHint(SceneObject& controls) {
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& hint = engine::UiFill("Zoom Hint", controls);
    hint.SetActive(false);
    engine::AddShape(hint, {0, 0, 0, 0.35f});
    SceneObject& card =
        engine::UiObject("Zoom Hint Card", hint, At({0.5f, 0.5f}, {0, 0}, {560, 300}));
    AddCard(card, theme.background);
    engine::UiIcon(engine::UiObject("Zoom Hint Icon", card, TopLeft(24, 24, 96, 96)),
                   engine::icon::Move, 72, theme.primary);
    engine::Text& text = engine::UiLabel(
        engine::UiObject("Zoom Hint Text", card, TopLeft(136, 24, 400, 140)),
        "Pinch with two fingers to zoom.\nDrag with one finger to move the picture.", 26,
        theme.text, engine::TextAnchor::MiddleLeft);
    text.raycastTarget = false;
    return hint;
}

}  // namespace

SceneObject& AddZoomControls(SceneObject& controls, engine::Camera& camera,
                             gravlin_Tintwell::Tintwell& canvas, engine::ToggleGroup& tools) {
    const engine::Theme& theme = engine::Theme::Current();
    PinchZoomCamera& zoom = AddCameraZoom(camera, canvas);

    // A column as built; the screen lays it out beside the sheet (FloatingControls).
    const float height = kColumnButtons * kZoomButton + (kColumnButtons - 1) * kGap;
    const float middle = (PaintingLayout::kPaletteHeight - PaintingLayout::kBarHeight) / 2;
    SceneObject& column = engine::UiObject(
        "Zoom Buttons", controls, At({1, 0.5f}, {-kFromRight, middle}, {kZoomButton, height}));
    const auto place = [](int row) {
        return TopLeft(0, float(row) * (kZoomButton + kGap), kZoomButton, kZoomButton);
    };
    ZoomButton& buttons = column.AddComponent<ZoomButton>();
    buttons.camZoom = &zoom;
    buttons.zoomIn = &FloatingIconButton("Zoom In", column, place(0), engine::icon::ZoomIn);
    buttons.zoomOut = &FloatingIconButton("Zoom Out", column, place(1), engine::icon::ZoomOut);
    buttons.reset = &FloatingIconButton("Whole Picture", column, place(2), engine::icon::WholePage);
    engine::WithId(*buttons.zoomIn, "paint.zoom-in");
    engine::WithId(*buttons.zoomOut, "paint.zoom-out");
    engine::WithId(*buttons.reset, "paint.zoom-reset");

    engine::Toggle& mode = engine::IconToggle("Zoom Mode", column, place(3), engine::icon::Move,
                                              theme.accent, theme.text, kFloatingEdge);
    engine::WithId(mode, "paint.zoom-mode");
    mode.SetIsOnWithoutNotify(false);
    AddPressFeedback(mode.gameObject()).sound = ButtonAnimation::Sound::Tok;
    engine::Ref<PinchZoomCamera> zoomRef = &zoom;
    mode.onValueChanged.Add([zoomRef](bool on) {
        if (zoomRef) zoomRef->ZoomArea(on);
    });
    ZoomModeTools& rings = mode.gameObject().AddComponent<ZoomModeTools>();
    rings.zoomMode = &mode;
    rings.tools = &tools;

    SceneObject& hint = AddZoomHint(controls);
    SceneObject& hintCard = *hint.children().front();
    engine::Button& ok = PressIconButton("Zoom Hint OK", hintCard,
                                         At({0.5f, 0}, {0, 24}, {160, 96}), engine::icon::Check);
    engine::WithId(ok, "zoom-hint.ok");
    ZoomMode& zoomMode = mode.gameObject().AddComponent<ZoomMode>();
    zoomMode.canvasAnimZoom = &hint;
    zoomMode.buttonOKAnimation = &ok;
    // Escape and the back key answer the hint as its OK does, so it does not
    // come back at the next toggle.
    engine::Ref<ZoomMode> zoomModeRef = &zoomMode;
    hint.AddComponent<engine::Overlay>().onDismiss = [zoomModeRef] {
        if (zoomModeRef) zoomModeRef->OnAnimationZoom();
    };
    return column;
}

}  // namespace app
