/*
 * Sets up a canvas masked by a generated outline, a paint manager that refers to it, and a
 * component that paints a fixed picture once. The painter gets the canvas through the manager's
 * static member, draws two dabs on either side of the outline's middle bar and a line across it,
 * then updates the texture a single time for all three strokes.
 */
#include "app/debug/CanvasDemoScene.h"

#include <memory>
#include <vector>

#include "app/shared/UiKit.h"
#include "canvas/CanvasObject.h"
#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

namespace app {
namespace {

using engine::Color32;

constexpr int kMaskW = 320, kMaskH = 200;
constexpr Color32 kInk{0, 0, 0, 255};

// A black frame 4 px wide around (40..279, 40..159) and a vertical bar at
// x 158..161 inside it, on a transparent sheet.
engine::TextureHandle TestOutline() {
    std::vector<Color32> pixels(size_t(kMaskW) * kMaskH, Color32{0, 0, 0, 0});
    // Both corners are included, so (40, 40) to (279, 43) fills 240 x 4 pixels. Nothing is
    // clipped: x must stay within 0..319 and y within 0..199.
    auto ink = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) pixels[size_t(y) * kMaskW + x] = kInk;
    };
    ink(40, 40, 279, 43);
    ink(40, 156, 279, 159);
    ink(40, 40, 43, 159);
    ink(276, 40, 279, 159);
    ink(158, 40, 161, 159);
    auto texture = engine::Texture2D::Create(kMaskW, kMaskH, "demo_outline");
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

// Paints once the canvas has set itself up (it does so on creation).
class CanvasDemoPainter final : public engine::ComponentOf<CanvasDemoPainter> {
protected:
    void OnStart() override {
        gravlin_Tintwell::Tintwell* canvas = gravlin_Tintwell::PaintManager::tintwell.get();
        if (!canvas) return;
        canvas->SetBrushSize(24);
        canvas->SetPaintColor({230, 30, 40, 255});
        canvas->DrawCircle(100, 100);
        canvas->SetPaintColor({30, 90, 230, 255});
        canvas->DrawCircle(220, 120);
        canvas->SetBrushSize(8);
        canvas->SetPaintColor({40, 170, 60, 255});
        // Runs from x 60 to 260 at y 70, inside the frame but over the bar at x 158..161, so paint
        // and outline meet there.
        canvas->DrawLine(60, 70, 260, 70);
        canvas->UpdateTexture();
    }
};

}  // namespace

void BuildCanvasDemo(engine::Scene& scene) {
    engine::Camera::MakeMain(scene.CreateObject("Main Camera")).backgroundColor = {0.5f, 0.5f, 0.5f,
                                                                                   1};
    AddEventSystem(scene);

    engine::SceneObject& canvasObject = scene.CreateObject("Drawing Canvas");
    // Inactive until both mask fields are set, so that nothing set off by activation finds the
    // canvas without its mask.
    canvasObject.SetActive(false);
    auto& canvas = gravlin_Tintwell::AddCanvasComponents(canvasObject);
    canvas.useMaskImage = true;
    canvas.maskTex = TestOutline();
    canvasObject.SetActive(true);
    scene.CreateObject("PaintManager")
        .AddComponent<gravlin_Tintwell::PaintManager>()
        .tintwellReference = &canvas;

    scene.CreateObject("Canvas Demo").AddComponent<CanvasDemoPainter>();
}

}  // namespace app
