/*
 * Samples a colour from a still image of the screen and hands it to the canvas. Enabling the panel
 * starts Capture(), which fills the texture at the end of the frame; until then OnPicker() leaves
 * output alone. Each pointer call then reads one pixel into output and moves the marker, both
 * through SamplePoint() so that they agree. The canvas changes only when SetColor() passes output
 * on.
 */
#include "controls/Picker.h"

#include <algorithm>

#include "canvas/PaintManager.h"
#include "controls/ColorBytes.h"
#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;

Vector2 Picker::GetScreenSize(const engine::SceneObject& rect, Vector2* corner) {
    const engine::Rect local = engine::LocalRect(rect);
    const engine::Affine2D toScreen = engine::LocalToScreen(rect);
    // Scale of the accumulated transform along each axis.
    const Vector2 o = toScreen.Apply({0, 0});
    // Subtracting the transformed origin removes the translation, so a width of 256 under a scale
    // of 0.5 gives 128, even when rotated.
    const float sx = (toScreen.Apply({1, 0}) - o).Length();
    const float sy = (toScreen.Apply({0, 1}) - o).Length();
    const Vector2 size{local.width * sx, local.height * sy};
    if (corner) *corner = o - size * 0.5f;
    return size;
}

void Picker::OnEnable() {
    // Hidden until Capture() has drawn the frame, so the marker is not in the picture it samples.
    if (pickerPoint) pickerPoint->SetActive(false);
    tintwell_ = gravlin_Tintwell::PaintManager::tintwell;
    StartRoutine(Capture());
}

void Picker::OnDisable() {
    // Both handles share one texture, so both must let go of it.
    Colortex.reset();
    ss.reset();
}

engine::Routine Picker::Capture() {
    co_await engine::WaitForEndOfFrame{};
    if (!rectArea) co_return;
    const Vector2 size = GetScreenSize(*rectArea);
    const int w = int(size.x), h = int(size.y);
    // An area without a whole pixel gets no capture, and the marker stays hidden.
    if (w <= 0 || h <= 0) co_return;
    ss = engine::Texture2D::Create(w, h, "Picker capture");
    if (engine::SceneRenderer* renderer = engine::SceneRenderer::Current()) {
        // The frame on screen has been presented by now; draw it again to read it.
        renderer->Render();
        const int screenW = engine::Engine::Current().windowWidth();
        const int screenH = engine::Engine::Current().windowHeight();
        const int readW = std::min(w, screenW), readH = std::min(h, screenH);
        if (readW > 0 && readH > 0) renderer->ReadScreen({0, 0, readW, readH}, *ss, 0, 0);
    }
    // The capture keeps colour only: every sample is opaque.
    std::span<uint8_t> bytes = ss->MutableRawData();
    for (size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    ss->Apply();
    // Set last because OnPicker() takes a non-null Colortex to mean the pixels are ready.
    Colortex = ss;
    if (pickerPoint) pickerPoint->SetActive(true);
}

Vector2 Picker::PointerPosition() const {
    const engine::Vector3 p = engine::Engine::Current().input().mousePosition();
    return {p.x, p.y};
}

Vector2 Picker::SamplePoint(Vector2 screen) const {
    if (!rectArea) return {};
    // The offset is taken off before the conversion, so it stays 200 screen pixels whatever the
    // area's scale.
    return engine::ScreenToLocal(*rectArea, {screen.x - kSampleOffsetX, screen.y});
}

void Picker::OnPickerColor() {
    OnPicker();
    PickerPoint();
}

void Picker::OnPicker() {
    if (!Colortex || !rectArea) return;  // no capture yet: nothing to read
    const engine::Rect r = engine::LocalRect(*rectArea);
    if (r.width <= 0 || r.height <= 0) return;
    const Vector2 local = SamplePoint(PointerPosition());
    const float u = std::clamp((local.x + r.width / 2) / r.width, 0.0f, 1.0f);
    const float v = std::clamp((local.y + r.height / 2) / r.height, 0.0f, 1.0f);
    const int w = Colortex->Width(), h = Colortex->Height();
    // At u = 1 the product is w, one past the last column, hence the limit: 256 becomes 255.
    const int x = std::min(RoundHalfToEven(u * float(w)), w - 1);
    const int y = std::min(RoundHalfToEven(v * float(h)), h - 1);
    output = Colortex->GetPixel(x, y);
    if (currentColorPicker) currentColorPicker->color = output;
}

void Picker::PickerPoint() {
    if (!rectArea || !pickerPoint) return;
    const engine::Rect r = engine::LocalRect(*rectArea);
    if (r.width <= 0 || r.height <= 0) return;
    const Vector2 local = SamplePoint(PointerPosition());
    const Vector2 n{std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f),
                    std::clamp((local.y - r.y) / r.height, 0.0f, 1.0f)};
    engine::RectTransform& marker = engine::RectTransform::Of(*pickerPoint);
    // Equal anchors pin the marker to one point, given as a fraction of the area.
    if (marker.anchorMin != n) marker.anchorMin = marker.anchorMax = n;
}

void Picker::SetColor() {
    // output survives closing the panel, so without a new sample this applies the previous colour,
    // or white at first.
    if (tintwell_) tintwell_->SetPaintColor(ToPaintColor(output));
    if (currentColor) currentColor->color = output;
}

void Picker::VisitRefs(engine::RefVisitor& v) {
    v(rectArea);
    v(pickerPoint);
    v(currentColorPicker);
    v(currentColor);
    v(tintwell_);
}
