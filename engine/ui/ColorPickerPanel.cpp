/*
 * Assembles the colour picker's controls and connects them to a ColorPicker component. Each helper
 * adds one group of objects to the panel, stores the parts the picker updates later in its Ref
 * fields, and routes input back through SetHueSaturation, SetChannel, SubmitHex, Confirm or
 * Cancel. The handlers outlive the building functions, so they capture a Ref to the picker and
 * test it before use; after the picker is destroyed they do nothing.
 */
#include "engine/ui/ColorPickerPanel.h"

#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/ColorMath.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/DragPanel.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

constexpr float kPanelW = 720, kPanelH = 560;
constexpr float kTitleH = 72;
constexpr float kRowH = 64;

// Hue across, saturation upwards, full value.
TextureHandle HueSaturationTexture() {
    constexpr int kW = 180, kH = 60;
    auto texture = Texture2D::Create(kW, kH, "hue saturation");
    std::vector<Color32> pixels(size_t(kW) * kH);
    // Colours are sampled at pixel centres, so hue runs from 0.5/180 to 179.5/180 and never
    // reaches 1, where it would wrap to red again.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            pixels[size_t(y) * kW + x] = ToColor32(HsvToRgb({(x + 0.5f) / kW, (y + 0.5f) / kH, 1}));
    texture->SetPixels32(pixels);
    // Keeps sampling at the border from reaching the opposite edge, where the pale bottom row
    // would meet the saturated top one.
    texture->SetWrap(WrapMode::Clamp);
    texture->Apply();
    return texture;
}

// The point of a press or drag as a fraction of the object's rectangle.
Vector2 NormalisedPoint(const SceneObject& object, Vector2 screen) {
    const Vector2 local = ScreenToLocal(object, screen);
    const Rect r = LocalRect(object);
    // An area without size yields the origin instead of dividing by zero. Otherwise the fraction
    // is not clamped here: a drag beyond the rectangle gives values below 0 or above 1.
    if (r.width <= 0 || r.height <= 0) return {0, 0};
    return {(local.x - r.x) / r.width, (local.y - r.y) / r.height};
}

// The hue/saturation area with its marker.
void AddHueSaturationArea(ColorPicker& picker, SceneObject& panel) {
    const Theme& theme = Theme::Current();
    Ref<ColorPicker> self = &picker;
    SceneObject& area = UiObject("Hue Saturation", panel, TopLeft(24, kTitleH + 24, 320, 240));
    AddShape(area, {1, 1, 1, 1}).texture = HueSaturationTexture();
    auto& areaInput = area.AddComponent<PointerTrigger>();
    Ref<SceneObject> areaRef = &area;
    auto pick = [self, areaRef](const PointerEventData& data) {
        if (!self || !areaRef) return;
        const Vector2 p = NormalisedPoint(*areaRef, data.position);
        self->SetHueSaturation(p.x, p.y);
    };
    // Press and drag share one handler, so a tap picks a colour at once and a drag keeps picking
    // from there.
    areaInput.onPointerDown.Add(pick);
    areaInput.onDrag.Add(pick);
    SceneObject& marker = UiObject("Marker", area, At({0.5f, 0.5f}, {0, 0}, {28, 28}));
    // The marker is no raycast target, so a press on it still reaches the area underneath.
    AddShape(marker, {1, 1, 1, 1}, ImageShape::Circle).raycastTarget = false;
    AddShape(UiFill("Ring", marker, 5), theme.text, ImageShape::Circle).raycastTarget = false;
    picker.areaMarker = &marker;
}

// Under the area: the preview and the hexadecimal field.
void AddPreviewAndHex(ColorPicker& picker, SceneObject& panel) {
    const Theme& theme = Theme::Current();
    Ref<ColorPicker> self = &picker;
    // Comes to 352 from the panel's top: title 72, margin 24, area 240, gap 16.
    const float rowY = kTitleH + 24 + 240 + 16;
    SceneObject& preview = UiObject("Preview", panel, TopLeft(24, rowY, kRowH, kRowH));
    picker.preview =
        &AddShape(preview, {1, 1, 1, 1}, ImageShape::RoundedRect, theme.smallCornerRadius);
    // Preview 64, gap 12 and field 244 add up to 320, the width of the area above.
    SceneObject& hex =
        UiObject("Hex", panel, TopLeft(24 + kRowH + 12, rowY, 320 - kRowH - 12, kRowH));
    picker.hexFrame =
        &AddShape(hex, {1, 1, 1, 1}, ImageShape::RoundedRect, theme.smallCornerRadius);
    SceneObject& hexBorder = UiFill("Border", hex, 3);
    AddShape(hexBorder, {0.95f, 0.95f, 0.97f, 1}, ImageShape::RoundedRect, theme.smallCornerRadius)
        .raycastTarget = false;
    SceneObject& hexText = UiFill("Text", hex, 12);
    InputField& field = hex.AddComponent<InputField>();
    WithId(hex, "picker.hex");
    field.textComponent = &AddLineText(hexText, "", theme.bodySize, theme.text);
    // Room for the longest form, a '#' followed by RRGGBBAA.
    field.characterLimit = 9;
    // The text is submitted when editing ends, so a half-typed value is not marked invalid on the
    // way.
    field.onEndEdit.Add([self](const std::string& text) {
        if (self) self->SubmitHex(text);
    });
    picker.hexField = &field;
}

// The right column: one slider per channel with its letter.
void AddChannelSliders(ColorPicker& picker, SceneObject& panel) {
    const Theme& theme = Theme::Current();
    Ref<ColorPicker> self = &picker;
    const char* letters[4] = {"R", "G", "B", "A"};
    const char* channelIds[4] = {"red", "green", "blue", "alpha"};
    const Color fills[4] = {{0.93f, 0.2f, 0.2f, 1},
                            {0.2f, 0.75f, 0.3f, 1},
                            {0.2f, 0.45f, 0.95f, 1},
                            {0.5f, 0.5f, 0.5f, 1}};
    // The index is also the channel number SetChannel expects, 0 red to 3 alpha, so the three
    // arrays must keep that order. Rows start at 96 and step by 80; the last one starts at 336 and
    // ends at 400.
    for (int i = 0; i < 4; ++i) {
        SceneObject& row = UiObject(
            std::string(letters[i]) + " Row", panel,
            TopLeft(368, kTitleH + 24 + float(i) * (kRowH + 16), kPanelW - 368 - 24, kRowH));
        SceneObject& letter = UiObject("Letter", row, TopLeft(0, 0, 40, kRowH));
        AddLineText(letter, letters[i], theme.bodySize, theme.text);
        Slider& slider =
            MakeSlider("Slider", row, TopLeft(48, 0, kPanelW - 368 - 24 - 48, kRowH), fills[i]);
        slider.onValueChanged.Add([self, i](float v) {
            if (self) self->SetChannel(i, v);
        });
        picker.sliders[i] = &slider;
        WithId(slider, std::string("picker.") + channelIds[i]);
        // Kept separately because the whole row, letter included, is hidden when alpha is not
        // being edited.
        if (i == 3) picker.alphaRow = &row;
    }
}

// Cancel and OK along the bottom right.
void AddAnswerButtons(ColorPicker& picker, SceneObject& panel) {
    const Theme& theme = Theme::Current();
    Ref<ColorPicker> self = &picker;
    // The extra 136 is the width of OK, 120, plus a gap of 16, which puts Cancel just to its left.
    const Placement cancelAt = At({1, 0}, {-24 - 136, 24}, {120, 80});
    const Placement okAt = At({1, 0}, {-24, 24}, {120, 80});
    WithId(IconButton("Cancel", panel, cancelAt, icon::Close, theme.danger, theme.textOnPrimary),
           "picker.cancel")
        .onClick.Add([self] {
            if (self) self->Cancel();
        });
    WithId(IconButton("OK", panel, okAt, icon::Check, theme.success, theme.textOnPrimary),
           "picker.ok")
        .onClick.Add([self] {
            if (self) self->Confirm();
        });
}

}  // namespace

// The component sits on the overlay while its child root is what gets shown and hidden, so the
// picker is not on the object that is deactivated.
ColorPicker& BuildColorPicker(SceneObject& overlay) {
    const Theme& theme = Theme::Current();
    ColorPicker& picker = overlay.AddComponent<ColorPicker>();
    Ref<ColorPicker> self = &picker;

    SceneObject& root = UiFill("Color Picker", overlay);
    // Starts closed; Open shows it.
    root.SetActive(false);
    picker.panel = &root;
    AddShape(root, {0, 0, 0, 0.35f});  // backdrop: touches stop here
    // A tap on the backdrop, Escape or the back key is Cancel.
    Overlay& way = root.AddComponent<Overlay>();
    way.dismissOnBackdropTap = true;
    // Dismissal goes through Cancel rather than just hiding the root, so both callbacks receive
    // the starting colour.
    way.onDismiss = [self] {
        if (self) self->Cancel();
    };

    SceneObject& panel = UiObject("Panel", root, At({0.5f, 0.5f}, {0, 0}, {kPanelW, kPanelH}));
    // This shape also takes presses on the panel's empty parts, which would otherwise count as
    // backdrop taps and cancel.
    AddShape(panel, {1, 1, 1, 1}, ImageShape::RoundedRect, theme.cornerRadius);

    SceneObject& titleBar = UiObject("Title Bar", panel, TopLeft(0, 0, kPanelW, kTitleH));
    AddShape(titleBar, theme.primary, ImageShape::RoundedRect, theme.cornerRadius);
    // The bar receives the drag but the whole panel moves, because the target is its parent.
    titleBar.AddComponent<DragPanel>().target = &panel;
    WithId(titleBar, "picker.title");
    SceneObject& titleText = UiFill("Title", titleBar, 8);
    // Empty for now, since each Open supplies its own title.
    picker.title = &AddLineText(titleText, "", theme.smallSize, theme.textOnPrimary);

    // Left the area, the preview and the hex field; right the channels.
    AddHueSaturationArea(picker, panel);
    AddPreviewAndHex(picker, panel);
    AddChannelSliders(picker, panel);
    AddAnswerButtons(picker, panel);
    return picker;
}

}  // namespace engine
