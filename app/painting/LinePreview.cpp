/*
 * Gives the canvas the parts of its straight-line preview and keeps their thickness in step with
 * the brush. AddLinePreview runs once to add the line renderer, the end-dot template and the
 * sizing component; from then on LinePreviewSize turns the brush size from canvas pixels into
 * world units in each late update.
 */
#include "app/painting/LinePreview.h"

#include <memory>

#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ShapeImages.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Theme.h"

namespace app {
namespace {

constexpr int kMarkerPixels = 64;
// The ring around an end dot, as a share of the dot's width.
constexpr float kRingScale = 1.35f;

engine::SpriteHandle CircleSprite(const engine::UiBitmap& bitmap, const char* name) {
    auto texture = engine::Texture2D::Create(bitmap.width, bitmap.height, name);
    engine::LoadBitmap(*texture, bitmap);
    return engine::Sprite::Create(texture, float(bitmap.width));  // one world unit wide
}

// Clamps each channel to 0..1 and rounds to the nearest byte, so 0.5 becomes 128.
engine::RgbaColor Rgba(engine::Color c) {
    const auto byte = [](float v) { return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

void LinePreviewSize::VisitRefs(engine::RefVisitor& v) {
    v(canvas);
}

void LinePreviewSize::OnLateUpdate() {
    gravlin_Tintwell::Tintwell* c = canvas.get();
    // Without a renderer or a texture height there is no scale to work out, and a height of zero
    // would divide by zero, so the sizes are left as they are.
    if (!c || !c->myRenderer || c->texHeight <= 0) return;
    // World units per canvas pixel, from the quad the canvas is shown on.
    const float perPixel = c->myRenderer->bounds().size.y / float(c->texHeight);
    const float width = 2.0f * float(c->brushSize) * perPixel;
    if (engine::LineRenderer* line = c->lineRenderer.get())
        line->startWidth = line->endWidth = width;
    for (auto* marker : {&c->previewLineCircleStart, &c->previewLineCircleEnd})
        if (engine::SceneObject* m = marker->get())
            m->transform().localScale = engine::Vector3{1, 1, 1} * width;
}

void AddLinePreview(engine::Scene& scene, gravlin_Tintwell::Tintwell& canvas) {
    const engine::Theme& theme = engine::Theme::Current();
    engine::SceneObject& object = canvas.gameObject();
    object.AddComponent<engine::LineRenderer>();

    // The template stays inactive; the canvas makes the two end dots from it.
    engine::SceneObject& dot = scene.CreateTemplate("Line End");
    dot.AddComponent<engine::SpriteRenderer>().sprite =
        CircleSprite(engine::MakeCircle(kMarkerPixels, {255, 255, 255, 255}), "line end");
    engine::SceneObject& ring = engine::Engine::CreateObject("Ring", &dot);
    ring.transform().localScale = engine::Vector3{1, 1, 1} * kRingScale;
    // 64 * 1.35 cuts to 86 pixels, which keeps the larger ring about as finely drawn as the dot.
    const int ringPixels = int(kMarkerPixels * kRingScale);
    ring.AddComponent<engine::SpriteRenderer>().sprite = CircleSprite(
        engine::MakeCircle(ringPixels, {255, 255, 255, 0}, 6, Rgba(theme.text)), "line end ring");
    canvas.previewLineCircle = &dot;

    object.AddComponent<LinePreviewSize>().canvas = &canvas;
}

}  // namespace app
