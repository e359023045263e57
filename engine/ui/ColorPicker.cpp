/*
 * Holds one current colour that the sliders, the hue/saturation area and the hex text all change
 * through SetColor, which limits it, redraws the controls with Show and reports it. Open stores
 * the starting colour and both callbacks; Confirm and Cancel end in Finish, which closes the panel
 * before it reports. While the picker is closed, edits, Confirm and Cancel have no effect.
 */
#include "engine/ui/ColorPicker.h"

#include <algorithm>

#include "engine/ui/ColorMath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

namespace engine {

bool ColorPicker::Open(Color original, const std::string& titleText, ColorCallback onColorChanged,
                       ColorCallback onColorSelected, bool useAlpha) {
    ColorPicker* picker = instance.get();
    if (!picker) return false;
    if (picker->open_) {
        picker->Confirm();
        return false;
    }
    picker->open_ = true;
    picker->useAlpha_ = useAlpha;
    picker->original_ = picker->color_ = original;
    picker->onChanged_ = std::move(onColorChanged);
    picker->onSelected_ = std::move(onColorSelected);
    if (picker->title) picker->title->text = titleText;
    if (picker->alphaRow) picker->alphaRow->SetActive(useAlpha);
    if (picker->panel) picker->panel->SetActive(true);
    // Show rather than SetColor: opening must not report the starting colour as a change.
    picker->Show();
    return true;
}

void ColorPicker::SetColor(Color c) {
    if (!open_) return;
    c = {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
         useAlpha_ ? std::clamp(c.a, 0.0f, 1.0f) : original_.a};
    color_ = c;
    Show();
    if (onChanged_) {
        ColorCallback changed = onChanged_;  // the callback may close the panel
        changed(color_);
    }
}

void ColorPicker::SetChannel(int channel, float value) {
    Color c = color_;
    float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
    if (channel < 0 || channel > 3) return;
    *channels[channel] = value;
    SetColor(c);
}

void ColorPicker::SetHueSaturation(float hue, float saturation) {
    // The conversion uses value 1, so picking in the area turns a dark colour into a fully bright
    // one; alpha is carried over.
    SetColor(HsvToRgb({std::clamp(hue, 0.0f, 1.0f), saturation, 1}, color_.a));
}

bool ColorPicker::SubmitHex(const std::string& text) {
    if (!open_) return false;
    std::optional<Color> c = HexToColor(text, useAlpha_, color_.a);
    if (!c) {
        hexInvalid_ = true;
        if (hexFrame) hexFrame->color = Theme::Current().danger;
        return false;
    }
    SetColor(*c);
    return true;
}

void ColorPicker::Confirm() {
    if (!open_) return;
    // A hex text still being typed counts: ending the edit applies it first.
    if (hexField && hexField->isFocused()) hexField->DeactivateInputField();
    Finish(color_);
}

void ColorPicker::Cancel() {
    if (open_) Finish(original_);
}

void ColorPicker::Finish(Color final) {
    color_ = final;
    ColorCallback changed, selected;
    // Closing comes before the callbacks, so a callback may call Open again: open_ is already
    // false and the members are free for new callbacks.
    Close(changed, selected);
    if (changed) changed(final);
    if (selected) selected(final);
}

void ColorPicker::Close(ColorCallback& changed, ColorCallback& selected) {
    changed = std::move(onChanged_);
    selected = std::move(onSelected_);
    // A moved-from std::function has an unspecified state, so both are emptied explicitly.
    onChanged_ = onSelected_ = nullptr;
    // Must precede DeactivateInputField: ending the edit calls SubmitHex, which now returns at
    // once, so half-typed text cannot change the colour being reported.
    open_ = false;
    if (hexField && hexField->isFocused()) hexField->DeactivateInputField();
    if (panel) panel->SetActive(false);
}

void ColorPicker::Show() {
    const float channels[4] = {color_.r, color_.g, color_.b, color_.a};
    // Setting the sliders with notification would call SetChannel and come back here through
    // SetColor.
    for (int i = 0; i < 4; ++i)
        if (Slider* s = sliders[i].get()) s->SetValueWithoutNotify(channels[i]);
    hexInvalid_ = false;
    if (hexFrame) hexFrame->color = {1, 1, 1, 1};
    // A focused field keeps its text, so a colour change does not overwrite what the user is
    // typing.
    if (hexField && !hexField->isFocused()) hexField->SetText(ColorToHex(color_, useAlpha_));
    if (preview) preview->color = {color_.r, color_.g, color_.b, 1};
    if (SceneObject* marker = areaMarker.get()) {
        const Hsv hsv = RgbToHsv(color_);
        RectTransform& r = RectTransform::Of(*marker);
        // The anchors are fractions of the area: hue 0.5 and saturation 0.5 put the marker in its
        // middle.
        r.anchorMin = r.anchorMax = {hsv.h, hsv.s};
    }
}

void ColorPicker::OnCreate() {
    instance = this;
}

void ColorPicker::OnDestroy() {
    // A picker created later may have taken over `instance`; that one must stay.
    if (instance.get() == this) instance = nullptr;
}

void ColorPicker::VisitRefs(RefVisitor& v) {
    v(panel);
    v(title);
    for (auto& s : sliders) v(s);
    v(alphaRow);
    v(hexField);
    v(hexFrame);
    v(preview);
    v(areaMarker);
}

}  // namespace engine
