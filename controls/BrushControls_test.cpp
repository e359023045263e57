// Brush size, opacity and blend controls bound to the canvas.
#include <functional>

#include "controls/AlphaNumber.h"
#include "controls/BrushAlpha.h"
#include "controls/BrushSizeNumber.h"
#include "controls/BrushSizeUI.h"
#include "controls/DrawModePaint.h"
#include "controls/ToggleBrushAlpha.h"
#include "controls/ToolsTestScene_test.h"
#include "controls/UIPersenSlider.h"
#include "engine/core/Log.h"
#include "engine/ui/UiFactory.h"

namespace tools_testing {
namespace {

using gravlin_Tintwell::BrushAlpha;
using gravlin_Tintwell::BrushSizeUI;

// Adds nothing to ToolsScene; it groups the tests that need no opacity helper.
class BrushControlsTest : public ToolsScene {};

TEST_F(BrushControlsTest, BrushSizeFollowsTheSliderTruncated) {
    engine::Slider& slider = MakeSlider("Size Slider", 1, 100, 12.7f);
    BrushSizeUI& size = engine::Engine::CreateObject("Size").AddComponent<BrushSizeUI>();
    size.slider = &slider;
    engine::Text& label = MakeLabel("Size Number");
    label.gameObject().AddComponent<BrushSizeNumber>().sliderBrush = &slider;
    Frame();
    EXPECT_EQ(tintwell->brushSize, 12);
    EXPECT_EQ(tintwell->brushSizeX1, 24);
    // The derived sizes come from the truncated 12, not from 12.7: twice 12 is 24 and a quarter of
    // it is 3. The label still shows the untruncated slider value.
    EXPECT_EQ(tintwell->brushSizeDiv4, 3);
    EXPECT_EQ(label.text, "12.7");

    slider.SetValue(40);
    EXPECT_EQ(tintwell->brushSize, 40);
    // The square is kept in step as well: 40 * 40 = 1600.
    EXPECT_EQ(tintwell->brushSizeXbrushSize, 1600);
    EXPECT_EQ(label.text, "40");
    // Dragging the slider: 200 px track from 1 to 100, x 300 is the end.
    Press(150, 120);
    MoveTo(300, 120);
    Release(300, 120);
    EXPECT_EQ(tintwell->brushSize, 100);
    EXPECT_EQ(label.text, "100");

    // A panel shown again puts its value back on the canvas.
    tintwell->SetBrushSize(5);
    // Setting 5 directly on the canvas leaves the slider at 100. Hiding and showing the object
    // runs OnEnable, which sends the slider's value to the canvas again.
    size.gameObject().SetActive(false);
    size.gameObject().SetActive(true);
    EXPECT_EQ(tintwell->brushSize, 100);
}

TEST_F(BrushControlsTest, SlidersMissingOrCanvasMissingAreLogged) {
    engine::LogCapture log;
    // Neither control gets a slider, so each OnStart logs one error and returns before it
    // subscribes to anything.
    engine::Engine::CreateObject("Lonely Size").AddComponent<BrushSizeUI>();
    engine::Engine::CreateObject("Lonely Alpha").AddComponent<BrushAlpha>();
    Frame();
    EXPECT_EQ(
        log.Messages(engine::LogLevel::Error),
        (std::vector<std::string>{"No Slider component founded", "No Slider component founded"}));
    // The canvas keeps the size it began with, since a control without a slider writes none.
    EXPECT_EQ(tintwell->brushSize, 24);

    log.Clear();
    // Cleared before the next control is created, because OnStart looks the canvas up once and
    // keeps the result.
    gravlin_Tintwell::PaintManager::tintwell = nullptr;
    engine::Slider& slider = MakeSlider("Size Slider", 1, 100, 50);
    engine::Engine::CreateObject("Size").AddComponent<BrushSizeUI>().slider = &slider;
    Frame();
    // The change callback now runs without a canvas. It must skip the write and add no second
    // error to the one logged at start.
    slider.SetValue(60);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"No Tintwell assigned at Size"}));
    EXPECT_EQ(tintwell->brushSize, 24);
}

class OpacityTest : public ToolsScene {
protected:
    BrushAlpha& Opacity(engine::Slider& slider) {
        engine::SceneObject& object = engine::Engine::CreateObject("Opacity");
        // The object stays inactive until its slider is assigned, because OnStart reads the slider
        // and would otherwise log an error and give up.
        object.SetActive(false);
        BrushAlpha& alpha = object.AddComponent<BrushAlpha>();
        alpha.slider = &slider;
        object.SetActive(true);
        return alpha;
    }
};

TEST_F(OpacityTest, TopOfTheSliderPaintsWithoutBlendingAndBelowItBlends) {
    engine::Slider& slider = MakeSlider("Opacity Slider", 0, 1, 0.5f);
    Opacity(slider);
    engine::Text& number = MakeLabel("Opacity Number");
    number.gameObject().AddComponent<AlphaNumber>().sliderBrush = &slider;
    Frame();
    // The slider was made with the range 0 to 1 and the value 0.5. OnStart replaces all three, and
    // the default sliderValue of 0.1 equals the new maximum, so the control starts at its top.
    EXPECT_FLOAT_EQ(slider.minValue, 0.00001f);
    EXPECT_FLOAT_EQ(slider.maxValue, 0.1f);
    EXPECT_FLOAT_EQ(slider.value(), 0.1f);
    EXPECT_FLOAT_EQ(tintwell->brushAlphaStrength, 0.1f);
    EXPECT_FALSE(tintwell->useAdditiveColors);
    // 0.1 * 10 = 1, and 1 + 99 * 1 gives 100.
    EXPECT_EQ(number.text, "100");

    tintwell->SetPaintColor({10, 20, 30, 200});
    slider.SetValue(0.05f);
    EXPECT_TRUE(tintwell->useAdditiveColors);
    EXPECT_FLOAT_EQ(tintwell->brushAlphaStrength, 0.05f);
    // SetAlpha reapplies the paint colour after writing the strength, so the derived values use
    // the new one: 255 / 0.05 = 5100, and the colour's alpha of 200 gives 200 / 5100, about 0.039.
    EXPECT_FLOAT_EQ(tintwell->brushAlphaStrengthVal, 255 / 0.05f);
    EXPECT_FLOAT_EQ(tintwell->alphaLerpVal, 200 / (255 / 0.05f));
    EXPECT_EQ(number.text, "50");

    // Just below the top must already blend, since the top is found by exact comparison with the
    // maximum.
    slider.SetValue(0.0999f);
    EXPECT_TRUE(tintwell->useAdditiveColors);
    slider.SetValue(0.00001f);
    // 0.00001 * 10 = 0.0001, and 1 + 99 * 0.0001 is about 1.01, which truncates to 1.
    EXPECT_EQ(number.text, "1");
    slider.SetValue(0.1f);
    EXPECT_FALSE(tintwell->useAdditiveColors);
}

// The drawer's slider as the screen builds it, handle and all: dragged to
// the end of its track it reads 100 and paints solid, also once the drawer
// is opened again.
TEST_F(OpacityTest, DraggedToTheEndOfItsTrackTheSliderIsAtTheTop) {
    engine::SceneObject& drawer = Rectangle("Drawer", nullptr, 0, 0, 600, 300);
    engine::Slider& slider = engine::MakeSlider("Opacity Slider", drawer,
                                                engine::TopLeft(100, 100, 400, 64), {1, 0, 0, 1});
    BrushAlpha& alpha = Opacity(slider);
    engine::Text& number = MakeLabel("Opacity Number");
    number.gameObject().AddComponent<AlphaNumber>().sliderBrush = &slider;
    Frame();
    // Leaves the top first, so that the drag has to bring the value back and turn blending off
    // itself.
    slider.SetValue(0.05f);
    ASSERT_TRUE(tintwell->useAdditiveColors);
    // The track's screen rectangle: x 100..500; the 64-wide handle's middle
    // reaches 468 at its end.
    const engine::Rect track = engine::ScreenRect(slider.owner());
    const float y = track.y + track.height / 2;
    // Presses at x 300, the middle of the track, then drags right to the end of the handle's
    // travel.
    Press(track.x + 200, y);
    MoveTo(track.x + 300, y);
    MoveTo(track.x + track.width - 32, y);
    Release(track.x + track.width - 32, y);
    EXPECT_FLOAT_EQ(slider.value(), 0.1f);
    EXPECT_EQ(number.text, "100");
    EXPECT_FALSE(tintwell->useAdditiveColors);
    alpha.gameObject().SetActive(false);  // the drawer closes and opens again
    Frame();
    alpha.gameObject().SetActive(true);
    Frame();
    // OnEnable worked the switch out again from the slider, which still stands exactly at its
    // maximum.
    EXPECT_FALSE(tintwell->useAdditiveColors);
}

TEST_F(OpacityTest, CustomRangeAndCustomMaximumKeepBlendingOn) {
    engine::Slider& slider = MakeSlider("Opacity Slider", 0, 1, 0.5f);
    engine::SceneObject& object = engine::Engine::CreateObject("Opacity");
    // Inactive until the custom fields are set, because OnStart reads the range and the starting
    // value from them.
    object.SetActive(false);
    BrushAlpha& alpha = object.AddComponent<BrushAlpha>();
    alpha.slider = &slider;
    alpha.brushCustom = true;
    alpha.customAlphaValue = true;
    alpha.minAlphValue = 0.2f;
    alpha.maxAlphValue = 0.8f;
    alpha.customMaxValue = true;
    alpha.maxValue = 3;
    object.SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(slider.minValue, 0.2f);
    // With customAlphaValue the slider starts at maxAlphValue and sliderValue is ignored.
    EXPECT_FLOAT_EQ(slider.value(), 0.8f);
    // At the top customMaxValue sends maxValue, here 3, in place of the slider's 0.8.
    EXPECT_FLOAT_EQ(tintwell->brushAlphaStrength, 3);
    // brushCustom keeps blending on even at the top, where the plain control would turn it off.
    EXPECT_TRUE(tintwell->useAdditiveColors);
    slider.SetValue(0.4f);
    // Below the top the slider's own value is used again.
    EXPECT_FLOAT_EQ(tintwell->brushAlphaStrength, 0.4f);
    EXPECT_TRUE(tintwell->useAdditiveColors);
}

TEST_F(OpacityTest, ReEnablingRestoresTheStrengthWithoutReapplyingTheColour) {
    engine::Slider& slider = MakeSlider("Opacity Slider", 0, 1, 0.5f);
    BrushAlpha& alpha = Opacity(slider);
    Frame();
    slider.SetValue(0.02f);
    // Strength and switch are changed without touching the slider, so they can return to 0.02 and
    // true just by being worked out from it again.
    tintwell->brushAlphaStrength = 0.07f;
    tintwell->useAdditiveColors = false;
    const float lerp = tintwell->alphaLerpVal;
    alpha.gameObject().SetActive(false);
    alpha.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(tintwell->brushAlphaStrength, 0.02f);
    EXPECT_TRUE(tintwell->useAdditiveColors);
    // Unlike SetAlpha, OnEnable does not call SetPaintColor, so the value derived from the colour
    // stays as it was.
    EXPECT_FLOAT_EQ(tintwell->alphaLerpVal, lerp);
}

// One slider feeds three labels, so each row checks three formats of the same value. For 0.456 the
// percentage is cut to 45, not rounded to 46. The default opacity scales it to 4.56, which clamps
// to 1 and shows 100. With customValue 2 it becomes 0.912, and 1 + 99 * 0.912 = 91.288 shows 91.
TEST_F(BrushControlsTest, LabelsFormatTheirSliders) {
    struct Case {
        const char* name;
        float value;
        std::string percent, opacity, opacityCustom;
    };
    // Opacity with customValue 2: 0.25 * 2 = 0.5 -> 50.
    const Case cases[] = {
        {"0.456", 0.456f, "45", "100", "91"},
        {"0.25", 0.25f, "25", "100", "50"},
        {"0.05", 0.05f, "5", "50", "10"},
        {"0", 0, "0", "1", "1"},
    };
    engine::Slider& slider = MakeSlider("Slider", 0, 1, 0);
    engine::Text& percent = MakeLabel("Percent");
    percent.gameObject().AddComponent<UIPersenSlider>().slider = &slider;
    engine::Text& opacity = MakeLabel("Opacity");
    opacity.gameObject().AddComponent<AlphaNumber>().sliderBrush = &slider;
    engine::Text& custom = MakeLabel("Custom");
    AlphaNumber& customNumber = custom.gameObject().AddComponent<AlphaNumber>();
    customNumber.sliderBrush = &slider;
    customNumber.custom = true;
    customNumber.customValue = 2;
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slider starts at 0 and the zero row comes last, so each row really changes the value
        // and the labels have to react.
        slider.SetValue(c.value);
        EXPECT_EQ(percent.text, c.percent);
        EXPECT_EQ(opacity.text, c.opacity);
        EXPECT_EQ(custom.text, c.opacityCustom);
    }
    EXPECT_EQ(GeneralNumber(24), "24");
    EXPECT_EQ(GeneralNumber(12.7f), "12.7");
}

TEST_F(BrushControlsTest, BlendToggleWritesTheBlendSwitch) {
    engine::SceneObject& object = Panel("Blend", 500, 500, 64, 64);
    engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
    // Toggle and canvas start out disagreeing, off against on, so the check after the first frame
    // shows that the toggle's state wins at start.
    toggle.SetIsOnWithoutNotify(false);
    object.AddComponent<ToggleBrushAlpha>();
    tintwell->useAdditiveColors = true;
    Frame();
    EXPECT_FALSE(tintwell->useAdditiveColors);
    Tap(530, 530);
    EXPECT_TRUE(tintwell->useAdditiveColors);
    Tap(530, 530);
    EXPECT_FALSE(tintwell->useAdditiveColors);
}

// The eraser and the opacity slider write the blend switch too: whoever
// wrote it last, the toggle shows what the brush will do.
TEST_F(BrushControlsTest, BlendToggleShowsTheCanvasSwitchWhoeverWroteIt) {
    engine::SceneObject& object = Panel("Blend", 500, 500, 64, 64);
    engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetIsOnWithoutNotify(false);
    object.AddComponent<ToggleBrushAlpha>();
    engine::SceneObject& eraserObject = Panel("Eraser", 700, 500, 64, 64);
    engine::Toggle& eraser = eraserObject.AddComponent<engine::Toggle>();
    eraser.SetIsOnWithoutNotify(false);
    eraserObject.AddComponent<DrawModePaint>().drawMode = gravlin_Tintwell::DrawMode::Eraser;
    engine::Slider& slider = MakeSlider("Opacity Slider", 0, 1, 0);
    engine::SceneObject& opacityObject = engine::Engine::CreateObject("Opacity");
    // Kept inactive until its own row below. Its first activation then runs OnStart, which moves
    // the slider to its top and turns blending off.
    opacityObject.SetActive(false);
    opacityObject.AddComponent<BrushAlpha>().slider = &slider;
    Frame();

    // The rows build on each other, so their order matters. The expected values alternate, which
    // means each write has to flip the switch and a missed update cannot pass by leaving the old
    // state in place.
    const struct Case {
        const char* name;
        std::function<void()> write;
        bool expected;
    } cases[] = {
        {"the toggle tapped on", [&] { Tap(530, 530); }, true},
        {"the eraser chosen", [&] { eraser.SetIsOn(true); }, false},
        {"the toggle tapped on again", [&] { Tap(530, 530); }, true},
        // Enabled at its top (0.1 by default): the brush paints solid.
        {"the opacity slider shown at its top", [&] { opacityObject.SetActive(true); }, false},
        {"the opacity slider below its top", [&] { slider.SetValue(0.05f); }, true},
        {"the toggle tapped off", [&] { Tap(530, 530); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        // A frame passes before the checks, so the toggle may catch up with the canvas in its own
        // update.
        Frame();
        EXPECT_EQ(tintwell->useAdditiveColors, c.expected);
        // The toggle must agree with the canvas even in the rows where another control wrote the
        // switch.
        EXPECT_EQ(toggle.isOn(), c.expected);
    }
}

}  // namespace
}  // namespace tools_testing
