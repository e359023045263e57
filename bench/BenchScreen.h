/*
 * Fills the running engine with a screen of typical controls, so that layout, text and images have
 * real work in each frame. BuildScreen makes the EventSystem and the Canvas first, then hangs
 * everything else below the Canvas through Child and Label. An Engine has to exist before it is
 * called. NullHost drops texture uploads and triangles, which keeps their cost out of the
 * measurement.
 */
#pragma once

// A stand-in screen of controls for benchmarks that need UI in their frame.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/FakeHost_test.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace bench {

using namespace engine;

// A Host that only counts: the cost measured is the engine's.
class NullHost final : public FakeHost {
public:
    // Neither override reads its pointers, so no pixel or vertex data is copied.
    void UploadTexture(TextureId, const uint8_t*) override {}
    void DrawTriangles(TextureId, const Vertex2D*, int, const int*, int) override {}
};

inline SceneObject& Child(const char* name, SceneObject& parent, float w, float h) {
    SceneObject& o = Engine::CreateObject(name, &parent);
    RectTransform::Of(o).sizeDelta = {w, h};
    return o;
}

// The 80 by 30 given to Child does not last: anchors from 0 to 1 with a zero sizeDelta stretch the
// label over its whole parent.
inline Text& Label(SceneObject& parent, std::string text) {
    Text& t = Child("Label", parent, 80, 30).AddComponent<Text>();
    RectTransform& r = RectTransform::Of(t.owner());
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    t.text = std::move(text);
    t.alignment = TextAnchor::MiddleCenter;
    return t;
}

// About 60 controls: a grid of icon buttons, rows of labelled sliders and
// toggles, and decorative images.
inline void BuildScreen() {
    SceneObject& events = Engine::CreateObject("EventSystem");
    events.AddComponent<EventSystem>();
    SceneObject& canvasObject = Engine::CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CanvasScaler>();
    SceneObject& grid = Child("Tools", canvasObject, 600, 700);
    GridLayoutGroup& g = grid.AddComponent<GridLayoutGroup>();
    // Six cells with their gaps would need 616 units, more than the 600 of the grid, so at most
    // five fit in a row. The 24 buttons then take five rows, 512 high.
    g.cellSize = {96, 96};
    g.spacing = {8, 8};
    for (int i = 0; i < 24; ++i) {
        SceneObject& b = Child("Button", grid, 96, 96);
        Image& image = b.AddComponent<Image>();
        image.shape = ImageShape::RoundedRect;
        b.AddComponent<Button>();
        // The remainder keeps the index within 0 to 26 should the loop grow beyond 27 buttons. The
        // new variable does not hide the icon namespace, since a name before :: is never looked up
        // as a variable.
        Text& icon = Label(b, IconText(icon::kAll[i % 27]));
        // The text is an icon's character, so it needs the icon font.
        icon.font = kIconFamily;
    }
    SceneObject& column = Child("Settings", canvasObject, 500, 700);
    RectTransform::Of(column).anchoredPosition = {350, 0};
    VerticalLayoutGroup& v = column.AddComponent<VerticalLayoutGroup>();
    // Twelve rows of 48 with eleven gaps of 8 come to 664, which fits the column's 700. More rows
    // would need a taller column.
    v.spacing = 8;
    for (int i = 0; i < 6; ++i) {
        SceneObject& row = Child("Slider", column, 500, 48);
        row.AddComponent<Image>();
        Slider& s = row.AddComponent<Slider>();
        SceneObject& fill = Child("Fill", row, 0, 0);
        fill.AddComponent<Image>();
        s.fillRect = &fill;
        SceneObject& handle = Child("Handle", row, 40, 40);
        handle.AddComponent<Image>().shape = ImageShape::Circle;
        s.handleRect = &handle;
        Label(row, "Size " + std::to_string(i));
    }
    for (int i = 0; i < 6; ++i) {
        SceneObject& row = Child("Toggle", column, 500, 48);
        row.AddComponent<Image>();
        row.AddComponent<Toggle>();
        Label(row, "Option " + std::to_string(i));
    }
    // These hang directly on the canvas, outside both layout groups, and get no position of their
    // own, so all six lie on the same spot.
    for (int i = 0; i < 6; ++i) Child("Sticker", canvasObject, 64, 64).AddComponent<Image>();
}

}  // namespace bench
