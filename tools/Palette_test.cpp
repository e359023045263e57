// Palette swatches and the colour picker as the painting screen uses them.
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPickerPanel.h"
#include "tools/AllColor.h"
#include "tools/SetColor.h"
#include "tools/ToolsTestScene_test.h"

namespace tools_testing {
namespace {

using engine::Color;
using engine::Color32;

// The indicator starts in a colour other than the canvas's red, so a test can tell a changed
// indicator from a changed paint colour.
class PaletteTest : public ToolsScene {
protected:
    PaletteTest() {
        indicator = Panel("Current Colour", 20, 20, 64, 64).GetComponent<engine::Image>();
        indicator->color = {0.2f, 0.4f, 0.6f, 1};
    }
    // The colour is set on the swatch's Image alone; SetColor is handed only the indicator. Tests
    // call Frame() before any tap, so that the new components have started.
    SetColor& Swatch(Color color, float x) {
        engine::SceneObject& object = Panel("Swatch", x, 700, 64, 64);
        object.GetComponent<engine::Image>()->color = color;
        object.AddComponent<engine::Button>();
        SetColor& swatch = object.AddComponent<SetColor>();
        swatch.colorCurrent = indicator;
        return swatch;
    }
    engine::Image* indicator = nullptr;
};

TEST_F(PaletteTest, SwatchClickPaintsWithExactlyItsColourAlphaIncluded) {
    // Red and green fall halfway between two bytes: 0.5 * 255 = 127.5 is expected as 128, and
    // 126.5 as 126, the even neighbour each time. Rounding halves up would give 127 for green.
    Swatch({0.5f, 126.5f / 255.0f, 1, 1}, 100);
    SetColor& translucent = Swatch({1, 0, 0, 0.5f}, 200);
    Frame();
    // The shared instance is the swatch made last, yet a tap on the first must still paint with
    // the first one's colour.
    EXPECT_EQ(SetColor::instance.get(), &translucent);

    Tap(130, 730);
    EXPECT_EQ(tintwell->paintColor, (Color32{128, 126, 255, 255}));
    EXPECT_EQ(indicator->color, (Color{0.5f, 126.5f / 255.0f, 1, 1}));
    Tap(230, 730);
    EXPECT_EQ(tintwell->paintColor, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(indicator->color, (Color{1, 0, 0, 0.5f}));
    // The canvas recomputed its blend value for the new alpha.
    EXPECT_FLOAT_EQ(tintwell->alphaLerpVal, 128 / (255 / tintwell->brushAlphaStrength));
}

TEST_F(PaletteTest, WithoutACanvasTheSwatchLogsAndStillShowsTheColour) {
    // Cleared before Frame() so that the swatch starts without a canvas. The fixture's own
    // tintwell pointer still reaches it, which lets the last check show the paint colour
    // untouched.
    gravlin_Tintwell::PaintManager::tintwell = nullptr;
    engine::LogCapture log;
    Swatch({0, 1, 0, 1}, 100);
    Frame();
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"No Tintwell assigned at Swatch"}));
    Tap(130, 730);
    EXPECT_EQ(indicator->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(tintwell->paintColor, (Color32{255, 0, 0, 255}));
}

class AllColorTest : public PaletteTest {
protected:
    // The base constructor has already made the indicator. The closing Frame() starts the
    // components, so tests can click at once.
    AllColorTest() {
        engine::SceneObject& overlay = engine::Engine::CreateObject("Picker Overlay");
        overlay.AddComponent<engine::Canvas>().sortingOrder = 10;
        picker = &engine::BuildColorPicker(overlay);
        engine::SceneObject& button = Panel("More Colours", 100, 20, 64, 64);
        button.AddComponent<engine::Button>();
        more = &button.AddComponent<AllColor>();
        more->currentColor = indicator;
        Frame();
    }
    engine::ColorPicker* picker = nullptr;
    AllColor* more = nullptr;
};

TEST_F(AllColorTest, IndicatorFollowsTheChoiceAndTheCanvasTakesItOnConfirm) {
    Tap(130, 50);
    ASSERT_TRUE(picker->isOpen());
    EXPECT_EQ(picker->title->text, "Drag here to move panel");
    EXPECT_FALSE(picker->useAlpha());
    EXPECT_EQ(picker->color(), (Color{0.2f, 0.4f, 0.6f, 1}));

    picker->SetColor({1, 0.5f, 0, 1});
    EXPECT_EQ(indicator->color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(tintwell->paintColor, (Color32{255, 0, 0, 255}));  // not yet
    picker->Confirm();
    EXPECT_EQ(tintwell->paintColor, (Color32{255, 128, 0, 255}));
    EXPECT_EQ(indicator->color, (Color{1, 0.5f, 0, 1}));
}

// Cancelling still writes to the canvas: red gives way to the indicator's opening colour, where
// 0.2, 0.4 and 0.6 times 255 make 51, 102 and 153.
TEST_F(AllColorTest, CancelPaintsWithTheIndicatorColourOfTheOpening) {
    Tap(130, 50);
    picker->SetColor({0, 1, 0, 1});
    picker->Cancel();
    EXPECT_EQ(indicator->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(tintwell->paintColor, (Color32{51, 102, 153, 255}));
}

TEST_F(AllColorTest, SecondClickConfirmsAndTheThirdOpensAgain) {
    // Calls the click handler directly, so it does not matter what the open picker covers on
    // screen.
    more->ChooseColorButtonClick();
    picker->SetColor({0, 0, 1, 1});
    more->ChooseColorButtonClick();
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(tintwell->paintColor, (Color32{0, 0, 255, 255}));
    more->ChooseColorButtonClick();
    EXPECT_TRUE(picker->isOpen());
    EXPECT_EQ(picker->color(), (Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace tools_testing
