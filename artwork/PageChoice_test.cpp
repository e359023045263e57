// The painting scene's side of the menu's choice: the mask image handed to
// the canvas and the difficulty's switches.
#include "artwork/PageChoice.h"

#include <gtest/gtest.h>

#include "artwork/ColoringOption.h"
#include "artwork/GetColoringOption.h"
#include "artwork/SetColoringImage.h"
#include "artwork/TextureColoring.h"
#include "canvas/CanvasObject.h"
#include "canvas/PaintManager.h"
#include "canvas/TintwellScene_test.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"

using artwork::AttachPageChoice;

namespace {

using gravlin_Tintwell::Tintwell;

class PaintingChoice : public gravlin_Tintwell::testing::TintwellScene {
protected:
    // The menu's choice lives in static fields that outlast a test, so each test starts from the
    // same one: colouring, easy, first page.
    PaintingChoice() {
        ColoringOption::option = Option::Coloring;
        ColoringOption::level = Level::Easy;
        ColoringOption::index = 0;
    }
    // Three transparent 16 x 12 pages. Their size differs from the scene mask's 8 x 6 and the
    // blank sheet's 20 x 10, so the canvas width alone tells which picture it took.
    void PageList() {
        auto& pages = engine::Engine::CreateObject("Page List").AddComponent<TextureColoring>();
        for (const char* name : {"page_cat", "page_car", "page_owl"})
            pages.textureColoring.push_back(
                TextureColoring::PageOf(SolidTexture(16, 12, {0, 0, 0, 0}, name)));
    }
    // A canvas that is already running with its own scene mask, so a handover has to replace the
    // mask and resize it, and a refused handover leaves "scene_mask" at width 8.
    Tintwell& Canvas() {
        Tintwell& canvas = StartCanvas([](Tintwell& c, engine::Material&) {
            c.useMaskImage = true;
            c.maskTex = SolidTexture(8, 6, {0, 0, 0, 0}, "scene_mask");
        });
        Publish(canvas);
        return canvas;
    }
    // A scene canvas with the page choice attached before it starts, as the
    // painting scene builds it; the first frame has run.
    Tintwell& CanvasWithPageChoice() {
        engine::Scene& scene = engine.scenes().activeScene();
        engine::SceneObject& object = scene.CreateObject("Drawing Canvas");
        // Inactive until AttachPageChoice has run: on a live, active canvas that function returns
        // before handing over the mask.
        object.SetActive(false);
        Tintwell& canvas = gravlin_Tintwell::AddCanvasComponents(object);
        AttachPageChoice(scene, canvas, SolidTexture(20, 10, {0, 0, 0, 0}, "paper"));
        object.SetActive(true);
        Publish(canvas);
        Frame();
        return canvas;
    }
    static void Publish(Tintwell& canvas) {
        engine::SceneObject& object = engine::Engine::CreateObject("PaintManager");
        // Activated only once the reference is set, so PaintManager does not start without its
        // canvas.
        object.SetActive(false);
        object.AddComponent<gravlin_Tintwell::PaintManager>().tintwellReference = &canvas;
        object.SetActive(true);
    }
    // Adds the component that hands the chosen picture to a running canvas. The effect is looked
    // for after the next frame.
    SetColoringImage& Handover(Tintwell& canvas) {
        auto& set = engine::Engine::CreateObject("Set").AddComponent<SetColoringImage>();
        set.canvas = &canvas;
        set.texDrawing = SolidTexture(20, 10, {0, 0, 0, 0}, "paper");
        return set;
    }
    void Frame() { engine::testing::RunFrame(engine); }
};

TEST_F(PaintingChoice, TheCanvasGetsTheChosenOutlineOrTheBlankSheet) {
    const struct {
        const char* name;
        bool pageList;
        Option option;
        int index;
        const char* mask;
        int width;
    } cases[] = {
        {"colouring page 1", true, Option::Coloring, 1, "page_car", 16},
        {"drawing mode ignores the page index", true, Option::Drawing, 2, "paper", 20},
        {"page index outside the list: nothing handed over", true, Option::Coloring, 3,
         "scene_mask", 8},
        {"negative index", true, Option::Coloring, -1, "scene_mask", 8},
        {"no page list (scene opened without the menu)", false, Option::Drawing, 0, "scene_mask",
         8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Removes the page list of the case before; the frame below completes that before a new
        // list is made. The last case depends on it, as it must find no list at all.
        if (TextureColoring::instance)
            engine::Engine::Destroy(&TextureColoring::instance->gameObject());
        Frame();
        if (c.pageList) PageList();
        ColoringOption::option = c.option;
        ColoringOption::index = c.index;
        Tintwell& canvas = Canvas();
        Handover(canvas);
        Frame();
        ASSERT_TRUE(canvas.maskTex);
        EXPECT_EQ(canvas.maskTex->Name(), c.mask);
        EXPECT_EQ(canvas.texWidth, c.width);
        // True only for the indices 3 and -1: a list exists, colouring is chosen, and the expected
        // mask begins with 's' as in "scene_mask". Without a page list nothing is handed over
        // either, but no warning is expected.
        const bool outside = c.pageList && c.option == Option::Coloring && c.mask[0] == 's';
        EXPECT_EQ(log.Contains("No colouring page " + std::to_string(c.index) + " among 3"),
                  outside);
        engine::Engine::Destroy(&canvas.gameObject());
    }
}

TEST_F(PaintingChoice, DifficultySetsTheFillAndLockingSwitches) {
    // lock: useLockArea; page: useMaskLayerOnly and useThreshold (the bucket
    // stops at the outlines).
    const struct {
        Option option;
        Level level;
        bool lock, page;
    } cases[] = {
        {Option::Coloring, Level::Easy, true, true},
        {Option::Coloring, Level::Medium, false, true},  // brushes free, fills not
        {Option::Drawing, Level::Easy, false, false},    // drawing always paints freely
        {Option::Drawing, Level::Medium, false, false},
    };
    for (const auto& c : cases) {
        // Folds option and level into one number, so a failing case can be told from the trace.
        SCOPED_TRACE(int(c.option) * 10 + int(c.level));
        ColoringOption::option = c.option;
        ColoringOption::level = c.level;
        Tintwell& canvas = Canvas();
        // The switches start opposite to what is expected, so the component has to write each of
        // them. For colouring on easy, all three start false and must become true; for drawing
        // they start true and must become false.
        canvas.useLockArea = !c.lock;
        canvas.useMaskLayerOnly = canvas.useThreshold = !c.page;
        auto& difficulty =
            engine::Engine::CreateObject("Difficulty").AddComponent<GetColoringOption>();
        Frame();
        EXPECT_EQ(canvas.useLockArea, c.lock);
        EXPECT_EQ(canvas.useMaskLayerOnly, c.page);
        EXPECT_EQ(canvas.useThreshold, c.page);
        // No level turns it off: a tap on a line is kept off it by where the
        // bucket seeds, not by this switch.
        EXPECT_TRUE(canvas.canDrawOnBlack);
        // Canvas and difficulty both go before the next case, so its component finds only the
        // canvas made for it.
        engine::Engine::Destroy(&canvas.gameObject());
        engine::Engine::Destroy(&difficulty.gameObject());
        Frame();
    }
}

TEST_F(PaintingChoice, LevelControlsSwitchTheCanvasBackAndForth) {
    Tintwell& canvas = Canvas();
    auto& difficulty = engine::Engine::CreateObject("Difficulty").AddComponent<GetColoringOption>();
    Frame();
    // The order matters, as each press starts from the state the last one left. Medium turns off
    // the lock alone, drawing then turns off the other two, and the last press must bring all
    // three back on.
    const struct {
        const char* control;
        void (GetColoringOption::*press)();
        bool lock, page;
    } presses[] = {
        {"easy", &GetColoringOption::OnEasy, true, true},
        {"medium", &GetColoringOption::OnMedium, false, true},
        {"drawing", &GetColoringOption::OnDrawing, false, false},
        {"easy again", &GetColoringOption::OnEasy, true, true},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.control);
        (difficulty.*p.press)();
        // Checked without a frame in between: a press changes the canvas at once.
        EXPECT_EQ(canvas.useLockArea, p.lock);
        EXPECT_EQ(canvas.useMaskLayerOnly, p.page);
        EXPECT_EQ(canvas.useThreshold, p.page);
    }
}

TEST_F(PaintingChoice, WithoutACanvasTheDifficultyLogsWhereItIs) {
    engine::LogCapture log;
    // No canvas or PaintManager exists in this test, and the object's name is what the message
    // must end with.
    auto& difficulty =
        engine::Engine::CreateObject("Level Switch").AddComponent<GetColoringOption>();
    Frame();
    difficulty.OnEasy();  // does nothing
    // The whole list is compared, so the error appears once although OnEasy was called as well.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"No Tintwell assigned at Level Switch"}));
}

TEST_F(PaintingChoice, AttachedBeforeStartTheCanvasStartsAtThePageSize) {
    PageList();
    // The third of the three pages, page_owl, at 16 x 12.
    ColoringOption::index = 2;
    ColoringOption::level = Level::Easy;
    // Captures from before the canvas is built, so a resize warning during its start or first
    // frame would be seen.
    engine::LogCapture log;
    Tintwell& canvas = CanvasWithPageChoice();
    EXPECT_EQ(canvas.maskTex->Name(), "page_owl");
    EXPECT_EQ(canvas.texWidth, 16);
    EXPECT_EQ(canvas.texHeight, 12);
    EXPECT_TRUE(canvas.useLockArea);
    for (const std::string& line : log.Messages(engine::LogLevel::Warning))
        EXPECT_FALSE(line.starts_with("Mask image")) << line;  // no resize after the start
}

TEST_F(PaintingChoice, OpenedWithoutTheMenuTheSceneKeepsItsOwnSwitches) {
    // Easy would switch on the lock and the mask layer if the difficulty component were added, so
    // the switches staying off show that the scene was left alone.
    ColoringOption::level = Level::Easy;
    Tintwell& canvas = CanvasWithPageChoice();
    EXPECT_FALSE(canvas.useMaskImage);
    EXPECT_FALSE(canvas.useLockArea);
    EXPECT_FALSE(canvas.useMaskLayerOnly);
    EXPECT_EQ(engine::Engine::FindObjectOfType<GetColoringOption>(), nullptr);
}

}  // namespace
