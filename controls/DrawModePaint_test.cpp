/*
 * Drives a bar of mode toggles by taps and checks what reaches the canvas: the draw mode, the
 * blending flag and the input path. Each test calls Build first, which sets the touch flag and
 * starts the toggles. The last test calls SetMode directly, for modes that have no toggle on the
 * bar.
 */
#include "controls/DrawModePaint.h"

#include "controls/ToolsTestScene_test.h"
#include "engine/ui/ToggleGroup.h"

namespace tools_testing {
namespace {

using gravlin_Tintwell::DrawMode;

// A mode bar of five toggles in one group, 100 px apart from x = 100.
class DrawModeTest : public ToolsScene {
protected:
    void Build(bool touch) {
        // Set before the frame below starts the toggles, since each remembers the touch flag at
        // its start.
        tintwell->enableTouch = touch;
        engine::SceneObject& bar = Rectangle("Mode Bar", nullptr, 0, 0, 1280, 100);
        engine::ToggleGroup& group = bar.AddComponent<engine::ToggleGroup>();
        const DrawMode modes[] = {DrawMode::Default, DrawMode::ShapeLines, DrawMode::FloodFill,
                                  DrawMode::Eraser, DrawMode::Stample};
        for (int i = 0; i < 5; ++i) {
            engine::SceneObject& object =
                Panel("Mode " + std::to_string(i), 100 + 100.0f * i, 10, 80, 80, &bar);
            engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
            // The first toggle begins on, without a change event, so no mode is written while the
            // bar is built.
            toggle.SetIsOnWithoutNotify(i == 0);
            toggle.SetGroup(&group);
            object.AddComponent<DrawModePaint>().drawMode = modes[i];
            toggles.push_back(&toggle);
        }
        Frame();
    }
    // Hits the middle of toggle i: its left edge is at 100 + 100 * i and it is 80 wide, so toggle
    // 2 is tapped at x = 340.
    void Select(int i) { Tap(140 + 100.0f * i, 50); }
    std::vector<engine::Toggle*> toggles;
};

TEST_F(DrawModeTest, EachToggleSelectsItsMode) {
    Build(true);
    const DrawMode expected[] = {DrawMode::Default, DrawMode::ShapeLines, DrawMode::FloodFill,
                                 DrawMode::Eraser, DrawMode::Stample};
    // Toggle 0 comes last because it is already on, and tapping it first would change nothing.
    for (int i : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(i);
        Select(i);
        EXPECT_EQ(tintwell->drawMode, expected[i]);
        EXPECT_TRUE(toggles[size_t(i)]->isOn());
    }
}

TEST_F(DrawModeTest, EraserTurnsBlendingOff) {
    Build(false);
    tintwell->useAdditiveColors = true;
    Select(2);
    EXPECT_TRUE(tintwell->useAdditiveColors);
    Select(3);
    EXPECT_FALSE(tintwell->useAdditiveColors);
}

// Leaving the stamps sends an off event to their toggle, and that event is what restores touch;
// the newly chosen toggle only writes its mode.
TEST_F(DrawModeTest, StampsUseTheSinglePointerPathAndLeavingThemGoesBackToTouch) {
    Build(true);
    Select(4);
    EXPECT_EQ(tintwell->drawMode, DrawMode::Stample);
    EXPECT_FALSE(tintwell->enableTouch);
    Select(1);
    EXPECT_EQ(tintwell->drawMode, DrawMode::ShapeLines);
    EXPECT_TRUE(tintwell->enableTouch);
}

TEST_F(DrawModeTest, WithoutTouchAtStartLeavingStampsStaysOnThePointerPath) {
    Build(false);
    Select(4);
    Select(0);
    EXPECT_EQ(tintwell->drawMode, DrawMode::Default);
    EXPECT_FALSE(tintwell->enableTouch);
}

TEST_F(DrawModeTest, EveryModeAsksTheStickersToDeselectAllButItsOwnKind) {
    std::vector<DrawMode> asked;
    DrawModePaint::allowStickers = [&](DrawMode mode) { asked.push_back(mode); };
    Build(false);
    DrawModePaint& mode = *toggles[0]->GetComponent<DrawModePaint>();
    for (DrawMode chosen : {DrawMode::Text, DrawMode::Image, DrawMode::FloodFill}) {
        SCOPED_TRACE(int(chosen));
        asked.clear();
        mode.drawMode = chosen;
        mode.SetMode(true);
        EXPECT_EQ(tintwell->drawMode, chosen);
        EXPECT_EQ(asked, std::vector<DrawMode>{chosen});
    }
    // The hook is static and its lambda refers to the local `asked`, so it must be cleared before
    // the test returns.
    DrawModePaint::allowStickers = nullptr;
}

}  // namespace
}  // namespace tools_testing
