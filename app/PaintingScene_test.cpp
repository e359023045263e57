#include "app/PaintingScene.h"

#include "app/Scenes.h"
#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Icons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTestScene_test.h"
#include "tools/DrawModePaint.h"

namespace app {
namespace {

using gravlin_Tintwell::DrawMode;
using gravlin_Tintwell::Tintwell;

// Scene 1 as the app loads it, on the 1280 x 800 reference screen.
class PaintingSceneTest : public engine::testing::UiTestScene {
protected:
    PaintingSceneTest() {
        RegisterScenes(engine);
        engine.scenes().LoadScene(kPaintingScene);
        Frame();
        canvas = gravlin_Tintwell::PaintManager::tintwell.get();
    }
    ~PaintingSceneTest() override { gravlin_Tintwell::PaintManager::tintwell = nullptr; }
    // An object of the controls by name, shown or not.
    static engine::SceneObject& Find(const char* name) {
        engine::SceneObject* object = Search(*engine::Engine::Find("Controls"), name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    static engine::SceneObject* Search(engine::SceneObject& root, const char* name) {
        if (root.name() == name) return &root;
        for (const auto& child : root.children())
            if (engine::SceneObject* found = Search(*child, name)) return found;
        return nullptr;
    }
    // A tap at window pixels from the top left, as scripts give them.
    void TapTop(float x, float y) { Tap(x, kHeight - y); }
    Tintwell* canvas = nullptr;
};

TEST_F(PaintingSceneTest, BlankCanvasOpensForDrawingWithUndo) {
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->undoEnabled);
    EXPECT_EQ(canvas->drawMode, DrawMode::Default);
    EXPECT_EQ(canvas->texWidth, 1280);
    EXPECT_EQ(canvas->texHeight, 800);
    EXPECT_EQ(canvas->paintColor, (engine::Color32{230, 25, 45, 255}));
    EXPECT_EQ(canvas->userInterface.get(), &Find("Controls"));
}

TEST_F(PaintingSceneTest, EveryControlIsAtLeastAFingerWide) {
    Find("Tool Drawer").SetActive(true);
    Find("Sampler").SetActive(true);
    ASSERT_TRUE(engine::ColorPicker::Open({1, 0, 0, 1}, "", nullptr, nullptr, true));
    Frame();
    const auto controls = engine::Engine::FindObjectsOfType<engine::Selectable>();
    EXPECT_GT(controls.size(), 35u);
    for (engine::Selectable* control : controls) {
        const engine::SceneObject& object = control->gameObject();
        const engine::Rect r = engine::ScreenRect(object);
        EXPECT_GE(r.width, 64) << object.name();
        EXPECT_GE(r.height, 64) << object.name();
    }
}

TEST_F(PaintingSceneTest, ModeTogglesShowTheirIconAndSelectTheirMode) {
    const struct {
        const char* name;
        char32_t icon;
        DrawMode mode;
        float x;  // centre, window pixels
    } modes[] = {
        {"Line", engine::icon::Line, DrawMode::ShapeLines, 546},
        {"Fill", engine::icon::Fill, DrawMode::FloodFill, 654},
        {"Eraser", engine::icon::Eraser, DrawMode::Eraser, 762},
        {"Brush", engine::icon::Brush, DrawMode::Default, 438},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.name);
        engine::SceneObject& toggle = Find(m.name);
        const engine::Text* icon = toggle.GetComponentInChildren<engine::Text>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->font, engine::kIconFamily);
        EXPECT_EQ(icon->text, engine::IconText(m.icon));
        EXPECT_EQ(toggle.GetComponent<DrawModePaint>()->drawMode, m.mode);
        TapTop(m.x, 56);
        EXPECT_EQ(canvas->drawMode, m.mode);
    }
}

TEST_F(PaintingSceneTest, DrawerSlidersDriveTheCanvas) {
    TapTop(176, 56);  // drawer handle
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_TRUE(Find("Tool Drawer").activeSelf());
    // Size slider: x 44..355 (after the drawer's slide to x 20), 2..100.
    TapTop(355, 296);
    EXPECT_EQ(canvas->brushSize, 100);
    EXPECT_EQ(Find("Size").parent()->FindChild("Number")->GetComponent<engine::Text>()->text,
              "100");
    // Opacity slider at its start: strength 0.00001, blending on.
    TapTop(44, 432);
    EXPECT_FLOAT_EQ(canvas->brushAlphaStrength, 0.00001f);
    EXPECT_TRUE(canvas->useAdditiveColors);
}

TEST_F(PaintingSceneTest, BackLoadsTheMenuAtTheEndOfTheFrame) {
    bool sawPainting = false;
    engine::Button* back = Find("Back").GetComponent<engine::Button>();
    back->onClick.Add([&] { sawPainting = engine.scenes().activeSceneIndex() == kPaintingScene; });
    TapTop(64, 56);
    EXPECT_TRUE(sawPainting);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), kMenuScene);
}

}  // namespace
}  // namespace app
