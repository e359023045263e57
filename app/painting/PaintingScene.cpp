#include "app/painting/PaintingScene.h"

#include <memory>
#include <string>

#include "app/painting/ChoicePanels.h"
#include "app/painting/FloatingControls.h"
#include "app/painting/LinePreview.h"
#include "app/painting/PaintingLayout.h"
#include "app/painting/SheetBacking.h"
#include "app/painting/SheetFit.h"
#include "app/painting/StartAgain.h"
#include "app/painting/ZoomControls.h"
#include "app/shared/AppContent.h"
#include "app/shared/ButtonAnimation.h"
#include "app/shared/SceneIndex.h"
#include "app/shared/UiKit.h"
#include "app/sound/SoundSettingsPanel.h"
#include "app/sound/SpeakerIcon.h"
#include "canvas/CanvasObject.h"
#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "controls/AllColor.h"
#include "controls/AlphaNumber.h"
#include "controls/AnimBrush.h"
#include "controls/BrushAlpha.h"
#include "controls/BrushSizeDot.h"
#include "controls/BrushSizeNumber.h"
#include "controls/BrushSizeUI.h"
#include "controls/ColorBytes.h"
#include "controls/DrawModePaint.h"
#include "controls/Picker.h"
#include "controls/SetColor.h"
#include "controls/SwatchMark.h"
#include "controls/ToggleBrushAlpha.h"
#include "controls/UndoRedoButtons.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/ColorPickerPanel.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Theme.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"

namespace app {

engine::CanvasScaling PaintingScreenScaling() {
    return FitInside({1280, 720}, {720, 1280});
}

namespace {

using engine::At;
using engine::SceneObject;
using engine::TopLeft;
using engine::WithId;
using gravlin_Tintwell::DrawMode;
using Click = ButtonAnimation::Sound;

// The pages are rendered with their drawing inside the band these two bars
// leave free (content/CMakeLists.txt, app/painting/SheetFit.h): change that framing with them.
constexpr float kBarH = PaintingLayout::kBarHeight;
constexpr float kPaletteH = PaintingLayout::kPaletteHeight;
constexpr float kButton = 96;                            // tool buttons
constexpr float kSwatch = PaintingLayout::kSwatchPitch;  // palette cells
// The five right of the modes: narrower, with 10 px between them.
constexpr float kRightW = 80;
constexpr float RightSlot(int fromRight) {
    return -16 - float(fromRight) * (kRightW + 10);
}
const engine::CanvasScaling kScreenScaling = PaintingScreenScaling();
constexpr float kDrawerW = 480, kDrawerH = 440;
constexpr float kDrawerOpenX = 16, kDrawerClosedX = -kDrawerW - 20;

// Press feedback with the click a child hears: a knock for choosing a tool or
// a colour, a pop for buttons that open or close something.
template <typename Control>
Control& WithClick(Control& control, Click sound) {
    AddPressFeedback(control.gameObject()).sound = sound;
    return control;
}

gravlin_Tintwell::Tintwell& AddCanvas(engine::Scene& scene) {
    SceneObject& object = scene.CreateObject("Drawing Canvas");
    auto& canvas = gravlin_Tintwell::AddCanvasComponents(object);
    // A blank sheet: drawing mode with undo.
    canvas.undoEnabled = true;
    // Every finger paints its own stroke; the mouse paints while none is down.
    canvas.enableTouch = true;
    canvas.drawMode = DrawMode::Default;
    canvas.paintColor = ToPaintColor(engine::Theme::Current().swatches[0]);
    // What the opacity slider gives at its top, before the drawer first opens.
    canvas.brushAlphaStrength = gravlin_Tintwell::BrushAlpha::kMaxStrength;
    AddLinePreview(scene, canvas);
    scene.CreateObject("PaintManager")
        .AddComponent<gravlin_Tintwell::PaintManager>()
        .tintwellReference = &canvas;
    return canvas;
}

// The four draw modes, one toggle each, in one group.
SceneObject& AddModeBar(SceneObject& topBar) {
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& modes =
        engine::UiObject("Modes", topBar, At({0.5f, 0.5f}, {-40, 0}, {420, kButton}));
    auto& group = modes.AddComponent<engine::ToggleGroup>();
    const struct {
        const char* name;
        const char* id;
        char32_t icon;
        const char*
            picture;  // drawn instead of the font icon where the font has none a child reads
        DrawMode mode;
    } entries[] = {
        {"Brush", "paint.brush", engine::icon::Brush, nullptr, DrawMode::Default},
        {"Line", "paint.line", engine::icon::Line, "icon_line", DrawMode::ShapeLines},
        {"Fill", "paint.fill", engine::icon::Fill, "icon_fill", DrawMode::FloodFill},
        {"Eraser", "paint.eraser", engine::icon::Eraser, nullptr, DrawMode::Eraser},
    };
    float x = 0;
    for (const auto& e : entries) {
        engine::Toggle& toggle = engine::IconToggle(e.name, modes, TopLeft(x, 0, kButton, kButton),
                                                    e.icon, theme.primary, theme.textOnPrimary);
        engine::WithId(toggle, e.id);
        if (e.picture) ShowPictureAsIcon(toggle.gameObject(), ToolPicture(e.picture));
        WithClick(toggle, Click::Tok).SetIsOnWithoutNotify(e.mode == DrawMode::Default);
        toggle.SetGroup(&group);
        toggle.gameObject().AddComponent<DrawModePaint>().drawMode = e.mode;
        x += kButton + 12;
    }
    return modes;
}

// The twenty swatches along the bottom bar, and over them the mark on the one
// that paints the current colour: a dark ring, a white ring and the swatch's
// colour in the middle, so it shows on light and dark swatches. Each swatch is
// a finger-sized cell with a thin dark edge round its colour, so that the
// white one shows on the cream bar; the colour keeps clear of the cell's
// sides, and the mark lies inside the cell, so neither is cut by the window's edge.
void AddPalette(SceneObject& bottomBar, engine::Image& indicator, PaintingLayout& layout) {
    const engine::Theme& theme = engine::Theme::Current();
    SwatchMark& marker = bottomBar.AddComponent<SwatchMark>();
    const engine::Color edge{theme.text.r, theme.text.g, theme.text.b, 0.35f};
    for (size_t i = 0; i < theme.swatches.size(); ++i) {
        SceneObject& cell =
            engine::UiObject("Swatch " + std::to_string(i + 1), bottomBar,
                             At({0, 0.5f}, {float(i) * kSwatch, 0}, {kSwatch, kSwatch}));
        engine::WithId(cell, "paint.swatch." + std::to_string(i));
        engine::AddShape(cell, {1, 1, 1, 0});  // the touch target
        SceneObject& rim = engine::UiFill("Edge", cell, 6);
        engine::AddShape(rim, edge, engine::ImageShape::Circle).raycastTarget = false;
        engine::Image& colour = engine::AddShape(engine::UiFill("Colour", rim, 2),
                                                 theme.swatches[i], engine::ImageShape::Circle);
        colour.raycastTarget = false;
        WithClick(cell.AddComponent<engine::Button>(), Click::Tok);
        SetColor& swatch = cell.AddComponent<SetColor>();
        swatch.imageColor = &colour;
        swatch.colorCurrent = &indicator;
        marker.swatches.push_back(&swatch);
        layout.swatches.push_back(&cell);
    }
    const float ring = theme.borderWidth;
    SceneObject& mark = engine::UiObject("Swatch Mark", bottomBar, At({0, 0.5f}, {0, 0}, {0, 0}));
    engine::AddShape(mark, theme.text, engine::ImageShape::Circle);
    engine::AddShape(engine::UiFill("White", mark, ring), theme.textOnPrimary,
                     engine::ImageShape::Circle);
    engine::Image& middle = engine::AddShape(engine::UiFill("Colour", mark, ring * 2),
                                             theme.swatches[0], engine::ImageShape::Circle);
    marker.mark = &mark;
    marker.markColour = &middle;
    marker.ring = -2;  // the mark lies just inside the cell, so it keeps off the window's edge
}

// On the drawer's handle, instead of its icon: the brush as a dot of its
// size and colour, ringed so that white and pale colours show on the handle.
void AddBrushDot(SceneObject& handle) {
    const engine::Theme& theme = engine::Theme::Current();
    for (engine::Text* icon : handle.GetComponentsInChildren<engine::Text>(true))
        icon->gameObject().SetActive(false);
    SceneObject& ring = engine::UiObject("Brush Dot", handle, At({0.5f, 0.5f}, {0, 0}, {0, 0}));
    BrushSizeDot& dot = handle.AddComponent<BrushSizeDot>();
    dot.ring = &engine::AddShape(ring, theme.text, engine::ImageShape::Circle);
    dot.ring->raycastTarget = false;
    dot.dot = &engine::AddShape(engine::UiFill("Colour", ring, theme.borderWidth),
                                theme.swatches[0], engine::ImageShape::Circle);
    dot.dot->raycastTarget = false;
    dot.largestDot = kButton - 24;
}

// The drawer with the brush settings and its handle in the top bar.
// Returns the size slider.
engine::Slider& AddDrawer(SceneObject& controls, SceneObject& topBar,
                          gravlin_Tintwell::Tintwell& canvas) {
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& drawer =
        engine::UiObject("Tool Drawer", controls, At({0, 0.5f}, {0, -12}, {kDrawerW, kDrawerH}));
    AddCard(drawer, theme.background);

    Caption(drawer, "Size", TopLeft(24, 24, 200, 40));
    engine::Slider& size = engine::MakeSlider("Size Slider", drawer,
                                              TopLeft(24, 72, kDrawerW - 48, 64), theme.primary);
    engine::WithId(size, "drawer.size");
    size.minValue = 2;
    size.maxValue = 100;
    size.wholeNumbers = true;
    size.SetValueWithoutNotify(24);
    drawer.AddComponent<gravlin_Tintwell::BrushSizeUI>().slider = &size;
    Caption(drawer, "", TopLeft(kDrawerW - 120, 24, 96, 40), engine::TextAnchor::MiddleRight)
        .gameObject()
        .AddComponent<BrushSizeNumber>()
        .sliderBrush = &size;

    Caption(drawer, "Opacity", TopLeft(24, 160, 200, 40));
    engine::Slider& opacity = engine::MakeSlider(
        "Opacity Slider", drawer, TopLeft(24, 208, kDrawerW - 48, 64), theme.secondary);
    engine::WithId(opacity, "drawer.opacity");
    drawer.AddComponent<gravlin_Tintwell::BrushAlpha>().slider = &opacity;
    Caption(drawer, "", TopLeft(kDrawerW - 120, 160, 96, 40), engine::TextAnchor::MiddleRight)
        .gameObject()
        .AddComponent<AlphaNumber>()
        .sliderBrush = &opacity;

    engine::Toggle& blend =
        engine::IconToggle("Blend", drawer, TopLeft(24, 304, kButton, kButton), engine::icon::Blend,
                           theme.secondary, theme.textOnPrimary);
    engine::WithId(blend, "drawer.soft");
    WithClick(blend, Click::Tok).SetIsOnWithoutNotify(false);
    blend.gameObject().AddComponent<ToggleBrushAlpha>();
    Caption(drawer, "Soft paint", TopLeft(136, 332, 200, 40));
    // The page's start again, away from the tools a child taps all the time.
    AddStartAgain(controls, drawer, TopLeft(kDrawerW - 24 - kButton, 304, kButton, kButton),
                  canvas);

    engine::Button& handle =
        engine::IconButton("Drawer Handle", topBar, At({0, 0.5f}, {128, 0}, {kButton, kButton}),
                           engine::icon::Sliders, theme.accent, theme.text);
    engine::WithId(handle, "paint.drawer");
    WithClick(handle, Click::Pueet);  // the drawer slides
    AddBrushDot(handle.gameObject());
    AnimBrush& anim = handle.gameObject().AddComponent<AnimBrush>();
    anim.objectAnim = &drawer;
    anim.speed = 40;
    anim.startAnim = kDrawerClosedX;
    anim.endAnim = kDrawerOpenX;
    engine::Ref<AnimBrush> animRef = &anim;
    handle.onClick.Add([animRef] {
        if (animRef) animRef->SetAnimTransform();
    });
    // Escape and the back key close the open drawer, as its handle does.
    drawer.AddComponent<engine::Overlay>().onDismiss = [animRef] {
        if (animRef && animRef->Check) animRef->SetAnimTransform();
    };
    return size;
}

// The sampler: a full-screen area over the picture with a marker at the sample
// point and a card with the preview, Cancel and OK.
SceneObject& AddSampler(SceneObject& controls, engine::Button& open, engine::Image& indicator) {
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& panel = engine::UiFill("Sampler", controls);
    panel.SetActive(false);
    SceneObject& area = engine::UiFill("Colour Area", panel);
    engine::AddShape(area, {1, 1, 1, 0});
    SceneObject& marker =
        engine::UiObject("Sample Point", area, At({0.5f, 0.5f}, {0, 0}, {56, 56}));
    engine::AddShape(marker, {1, 1, 1, 1}, engine::ImageShape::Circle).raycastTarget = false;
    engine::AddShape(engine::UiFill("Ring", marker, 6), theme.text, engine::ImageShape::Circle)
        .raycastTarget = false;
    engine::AddShape(engine::UiFill("Hole", marker, 12), {1, 1, 1, 0.4f},
                     engine::ImageShape::Circle)
        .raycastTarget = false;

    SceneObject& card = engine::UiObject("Sampler Card", panel,
                                         At({0.5f, 0}, {0, kPaletteH + 16}, {360, kButton + 16}));
    AddCard(card, theme.background);
    SceneObject& preview = engine::UiObject("Preview", card, At({0.5f, 0.5f}, {0, 0}, {88, 88}));
    engine::AddShape(preview, theme.text, engine::ImageShape::Circle).raycastTarget = false;
    auto& previewImage = engine::AddShape(engine::UiFill("Colour", preview, 6), {1, 1, 1, 1},
                                          engine::ImageShape::Circle);
    previewImage.raycastTarget = false;

    Picker& picker = panel.AddComponent<Picker>();
    picker.rectArea = &area;
    picker.pickerPoint = &marker;
    picker.currentColorPicker = &previewImage;
    picker.currentColor = &indicator;
    engine::Ref<Picker> pickerRef = &picker;
    auto sample = [pickerRef](const engine::PointerEventData&) {
        if (pickerRef) pickerRef->OnPickerColor();
    };
    auto& input = area.AddComponent<engine::PointerTrigger>();
    input.onPointerDown.Add(sample);
    input.onDrag.Add(sample);

    engine::Ref<SceneObject> panelRef = &panel;
    // Escape and the back key are Cancel (a tap anywhere samples).
    panel.AddComponent<engine::Overlay>().onDismiss = [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    };
    WithClick(
        WithId(engine::IconButton("Sampler Cancel", card, At({0, 0.5f}, {8, 0}, {kButton, kButton}),
                                  engine::icon::Close, theme.danger, theme.textOnPrimary),
               "sampler.cancel"),
        Click::Pok)
        .onClick.Add([panelRef] {
            if (panelRef) panelRef->SetActive(false);
        });
    WithClick(
        WithId(engine::IconButton("Sampler OK", card, At({1, 0.5f}, {-8, 0}, {kButton, kButton}),
                                  engine::icon::Check, theme.success, theme.textOnPrimary),
               "sampler.ok"),
        Click::Glenk)  // a colour taken
        .onClick.Add([pickerRef, panelRef] {
            if (pickerRef) pickerRef->SetColor();
            if (panelRef) panelRef->SetActive(false);
        });
    open.onClick.Add([panelRef] {
        if (panelRef) panelRef->SetActive(true);
    });
    return card;
}

// Left of the drawer handle: back to the menu; right of it: the sound settings.
void AddBackAndSound(engine::Scene& scene, SceneObject& topBar, PaintingScreen& screen) {
    const engine::Theme& theme = engine::Theme::Current();
    screen.back =
        &WithClick(engine::IconButton("Back", topBar, At({0, 0.5f}, {16, 0}, {kButton, kButton}),
                                      engine::icon::Back, theme.secondary, theme.textOnPrimary),
                   Click::Pok);
    screen.back->onClick.Add([] { engine::Engine::Current().scenes().LoadScene(kMenuScene); });
    engine::WithId(*screen.back, "paint.back");
    engine::Button& sound = WithClick(
        WithId(engine::IconButton("Sound", topBar, At({0, 0.5f}, {240, 0}, {kButton, kButton}),
                                  engine::icon::VolumeUp, theme.primary, theme.textOnPrimary),
               "paint.sound"),
        Click::Pok);
    OpensOnClick(sound, AddSoundSettings(scene));
    ShowSoundState(sound);
}

struct ColourTools {
    engine::Image* indicator;  // the current colour
    engine::Button* sampler;
};

// Right of the modes: current colour, sampler, more colours, undo and redo, a
// little narrower than the rest so that all five fit.
ColourTools AddRightTools(SceneObject& topBar, PaintingScreen& screen) {
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& current = engine::UiObject("Current Colour", topBar,
                                            At({1, 0.5f}, {RightSlot(4), 0}, {kRightW, kRightW}));
    engine::AddShape(current, theme.text, engine::ImageShape::Circle).raycastTarget = false;
    SceneObject& currentFill = engine::UiFill("Colour", current, 6);
    engine::Image& indicator =
        engine::AddShape(currentFill, theme.swatches[0], engine::ImageShape::Circle);
    indicator.raycastTarget = false;

    engine::Button& sampler =
        WithClick(engine::IconButton("Sampler Button", topBar,
                                     At({1, 0.5f}, {RightSlot(3), 0}, {kRightW, kRightW}),
                                     engine::icon::Eyedropper, theme.primary, theme.textOnPrimary),
                  Click::Pok);
    engine::WithId(sampler, "paint.sampler");
    engine::Button& more =
        WithClick(engine::IconButton("More Colours", topBar,
                                     At({1, 0.5f}, {RightSlot(2), 0}, {kRightW, kRightW}),
                                     engine::icon::Palette, theme.accent, theme.text),
                  Click::Pok);
    ShowPictureAsIcon(more.gameObject(), ToolPicture("icon_palette"), 10);
    engine::WithId(more, "paint.picker");
    more.gameObject().AddComponent<AllColor>().currentColor = &indicator;
    // Undo and redo as one piece, so that they stay side by side when the
    // top bar flows into rows. Silent presses: they have a sound of their own
    // (ScreenSounds).
    SceneObject& history = engine::UiObject(
        "Undo Redo", topBar, At({1, 0.5f}, {RightSlot(0), 0}, {2 * kRightW + 10, kRightW}));
    screen.undo =
        &WithClick(engine::IconButton("Undo", history, TopLeft(0, 0, kRightW, kRightW),
                                      engine::icon::Undo, theme.primary, theme.textOnPrimary),
                   Click::None);
    screen.redo =
        &WithClick(engine::IconButton("Redo", history, TopLeft(kRightW + 10, 0, kRightW, kRightW),
                                      engine::icon::Redo, theme.primary, theme.textOnPrimary),
                   Click::None);
    UndoRedoButtons& undoRedo = topBar.AddComponent<UndoRedoButtons>();
    undoRedo.undo = screen.undo;
    undoRedo.redo = screen.redo;
    engine::WithId(*screen.undo, "paint.undo");
    engine::WithId(*screen.redo, "paint.redo");
    return {&indicator, &sampler};
}

}  // namespace

PaintingScreen BuildPaintingScene(engine::Scene& scene) {
    const engine::Theme& theme = engine::Theme::Current();
    PaintingScreen screen;

    // The sheet lies on a desk: what the fitted sheet leaves of the window is
    // not paper, and the sheet's edge shows where the paper ends.
    engine::Camera& camera = engine::Camera::MakeMain(scene.CreateObject("Main Camera"));
    camera.backgroundColor = theme.desk;
    AddEventSystem(scene);
    const PictureHolders pictures = AddPictureHolders(scene);
    gravlin_Tintwell::Tintwell& canvas = AddCanvas(scene);
    screen.canvas = &canvas;

    SceneObject& controls = AddScreenCanvas(scene, "Controls", 0, kScreenScaling);
    screen.controls = &controls;
    canvas.userInterface = &controls;

    SceneObject& topBar = engine::UiBand("Top Bar", controls, 1, kBarH);
    screen.topBar = &topBar;
    engine::AddShape(topBar, theme.background);
    SceneObject& bottomBar = engine::UiBand("Palette", controls, 0, kPaletteH);
    engine::AddShape(bottomBar, theme.background);
    AddBackAndSound(scene, topBar, screen);

    PaintingLayout& layout = controls.AddComponent<PaintingLayout>();
    layout.topBar = &topBar;
    layout.palette = &bottomBar;
    FloatingControls& floating = controls.AddComponent<FloatingControls>();
    floating.topBar = &topBar;
    floating.palette = &bottomBar;
    screen.floating = &floating;
    layout.modes = &AddModeBar(topBar);
    const ColourTools colours = AddRightTools(topBar, screen);

    AddPalette(bottomBar, *colours.indicator, layout);
    // Under the drawer, which opens over the sheet's left edge.
    auto& brushImages =
        AddChoicePanels(scene, controls, pictures, canvas,
                        *layout.modes->GetComponent<engine::ToggleGroup>(), layout, floating);
    FollowBrushSize(brushImages, AddDrawer(controls, topBar, canvas));
    layout.samplerCard = &AddSampler(controls, *colours.sampler, *colours.indicator);
    floating.zoomButtons = {&AddZoomControls(controls, camera, canvas,
                                             *layout.modes->GetComponent<engine::ToggleGroup>()),
                            80, 12};

    SheetFit& fit = scene.CreateObject("Sheet Fit").AddComponent<SheetFit>();
    fit.canvas = &canvas;
    fit.topBar = &topBar;
    fit.bottomBar = &bottomBar;
    fit.keepClearOf = {floating.pictureTools.object, floating.zoomButtons.object};
    screen.sheetFit = &fit;
    SheetBacking& backing = scene.CreateObject("Sheet Backing").AddComponent<SheetBacking>();
    backing.canvas = &canvas;
    fit.backing = &backing;

    engine::BuildColorPicker(AddScreenCanvas(scene, "Colour Picker", 20, kScreenScaling));
    return screen;
}

}  // namespace app
