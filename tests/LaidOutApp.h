#pragma once

// The app's screens built and laid out in this process as the binary lays
// them out at a window size, for scripts that must tap a point of the sheet
// at any window shape: the same layout code places it here and there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scenes.h"
#include "app/painting/SheetFit.h"
#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "controls/PinchZoomCamera.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/BoxTextRasterizer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextRasterizer.h"
#include "tests/AppScript.h"

namespace scenario {

// A rectangle of the window in pixels from its top-left corner.
struct WindowRect {
    double x = 0, y = 0, width = 0, height = 0;
    // Inside, or within `margin` pixels of it.
    bool Holds(double px, double py, double margin = 0) const {
        return px >= x - margin && px < x + width + margin && py >= y - margin &&
               py < y + height + margin;
    }
    bool Empty() const { return width <= 0 || height <= 0; }
};

class LaidOutApp {
public:
    LaidOutApp(int width, int height) : width_(width), height_(height) {
        engine_.SetWindowSize(width, height);
        engine::TextRasterizer::SetCurrent(&rasterizer_);
        app::RegisterScenes(engine_);
    }
    ~LaidOutApp() {
        engine::TextRasterizer::SetCurrent(nullptr);
        gravlin_Tintwell::PaintManager::tintwell = nullptr;
    }

    void Open(int scene) {
        engine_.scenes().LoadScene(scene);
        for (int k = 0; k < 4; ++k) Frame();
    }

    // The first active object of that name.
    WindowRect Rect(const std::string& name) const {
        if (const engine::SceneObject* found = engine::Engine::Find(name))
            return FromScreen(engine::ScreenRect(*found));
        ADD_FAILURE() << "no object " << name;
        return {};
    }
    // An object of that name under an active one, shown or not (a card that
    // opens with its toggle), where it shows when it does.
    WindowRect RectUnder(const std::string& parent, const std::string& name) const {
        if (const engine::SceneObject* root = engine::Engine::Find(parent))
            if (const engine::SceneObject* found = Search(*root, name))
                return FromScreen(engine::ScreenRect(*found));
        ADD_FAILURE() << "no object " << name << " under " << parent;
        return {};
    }

    // The whole sheet on the window, once the painting screen shows a page of
    // sheetWidth x sheetHeight, after `zoomIns` presses of zoom in from the
    // whole picture.
    WindowRect Sheet(int sheetWidth, int sheetHeight, int zoomIns = 0) {
        auto* canvas = gravlin_Tintwell::PaintManager::tintwell.get();
        if (!canvas) {
            ADD_FAILURE() << "no canvas";
            return {};
        }
        canvas->texWidth = sheetWidth;
        canvas->texHeight = sheetHeight;
        Frame();
        auto* zoom = engine::Engine::FindObjectOfType<PinchZoomCamera>();
        if (zoom) zoom->ResetCamera();
        for (int k = 0; k < zoomIns && zoom; ++k) zoom->ZoomIn();
        Frame();
        const auto* filter = canvas->GetComponent<engine::MeshFilter>();
        engine::Camera* camera = engine::Camera::main();
        if (!filter || !filter->sharedMesh || filter->sharedMesh->vertices.size() < 4 || !camera)
            return {};
        const engine::Vector3 origin = canvas->transform().position();
        const engine::Vector3 low =
            camera->WorldToScreenPoint(origin + filter->sharedMesh->vertices[0]);
        const engine::Vector3 high =
            camera->WorldToScreenPoint(origin + filter->sharedMesh->vertices[2]);
        return FromScreen({low.x, low.y, high.x - low.x, high.y - low.y});
    }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Frame() {
        engine_.BeginFrame(1.0 / 60, {});
        engine_.EndFrame();
    }
    static const engine::SceneObject* Search(const engine::SceneObject& root,
                                             const std::string& name) {
        if (root.name() == name) return &root;
        for (const auto& child : root.children())
            if (const engine::SceneObject* found = Search(*child, name)) return found;
        return nullptr;
    }
    // Screen rectangles have their origin at the bottom left.
    WindowRect FromScreen(const engine::Rect& r) const {
        return {r.x, double(height_) - (r.y + r.height), r.width, r.height};
    }

    int width_, height_;
    engine::Engine engine_;
    engine::BoxTextRasterizer rasterizer_;
};

// Where the painting screen's bars, its floating controls and its picture
// cards lie at one window size, and the sheet of a page of sheetW x sheetH
// pixels after each number of zoom-in presses in `zoomIns`. (Scripts tap the
// controls themselves by id.)
struct ScreensAt {
    int width = 0, height = 0;
    WindowRect topBar, palette;
    // Controls that float over the sheet, and the cards that open over it.
    std::vector<WindowRect> floating, cards;
    std::vector<WindowRect> sheets;  // per entry of zoomIns

    // Between the bars and on the window, clear of the floating controls by
    // `margin` pixels (their shadows and edges).
    bool OnOpenSheet(double x, double y, double margin) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        if (y < topBar.y + topBar.height + margin || y >= palette.y - margin) return false;
        for (const WindowRect& r : floating)
            if (r.Holds(x, y, margin)) return false;
        return true;
    }
};

inline ScreensAt LayOutScreens(int width, int height, int sheetW, int sheetH,
                               const std::vector<int>& zoomIns = {0}) {
    ScreensAt s;
    s.width = width;
    s.height = height;
    LaidOutApp laid(width, height);
    laid.Open(app::kPaintingScene);
    s.topBar = laid.Rect("Top Bar");
    s.palette = laid.Rect("Palette");
    for (const char* name : {"Picture Tools", "Zoom Buttons", "Export Buttons"})
        s.floating.push_back(laid.Rect(name));
    for (const char* name : {"Stamp Choices", "Brush Choices", "Pattern Choices"})
        s.cards.push_back(laid.RectUnder("Controls", name));
    for (int presses : zoomIns) s.sheets.push_back(laid.Sheet(sheetW, sheetH, presses));
    return s;
}

}  // namespace scenario
