// Palette swatches and the colour picker as the painting screen uses them.
#include "controls/AllColor.h"
#include "controls/Picker.h"
#include "controls/SetColor.h"
#include "controls/SwatchMark.h"
#include "controls/ToolsTestScene_test.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPickerPanel.h"

namespace tools_testing {
namespace {

using engine::Color;
using engine::Color32;

// The indicator starts at a colour other than the canvas's opaque red, so a test can tell which of
// the two a value came from. Checks therefore compare both.
class PaletteTest : public ToolsScene {
protected:
    PaletteTest() {
        indicator = Panel("Current Colour", 20, 20, 64, 64).GetComponent<engine::Image>();
        indicator->color = {0.2f, 0.4f, 0.6f, 1};
    }
    // The swatch covers x to x + 64 and y 700 to 764, so a tap at (x + 30, 730) hits it.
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
    // In bytes, 0.5 and 126.5 / 255 are the ties 127.5 and 126.5. The expected 128 and 126 show
    // that ties go to the even byte; rounding halves up would give 127 for the second.
    Swatch({0.5f, 126.5f / 255.0f, 1, 1}, 100);
    SetColor& translucent = Swatch({1, 0, 0, 0.5f}, 200);
    Frame();
    // With two swatches in the scene, the shared instance is the one created last.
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
    // Clears the shared pointer before the swatch gets its first frame. The fixture's own tintwell
    // still points to the canvas, so the last check can show that the tap left it red.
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
    AllColorTest() {
        engine::SceneObject& overlay = engine::Engine::CreateObject("Picker Overlay");
        overlay.AddComponent<engine::Canvas>().sortingOrder = 10;
        picker = &engine::BuildColorPicker(overlay);
        // The button covers x 100 to 164 and y 20 to 84, which is where Tap(130, 50) lands.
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

TEST_F(AllColorTest, CancelPaintsWithTheIndicatorColourOfTheOpening) {
    Tap(130, 50);
    picker->SetColor({0, 1, 0, 1});
    // Cancelling still changes the canvas: it painted red before the opening and now takes the
    // restored indicator colour, 0.2, 0.4 and 0.6 times 255 = 51, 102, 153.
    picker->Cancel();
    EXPECT_EQ(indicator->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(tintwell->paintColor, (Color32{51, 102, 153, 255}));
}

TEST_F(AllColorTest, SecondClickConfirmsAndTheThirdOpensAgain) {
    // The same call opens a closed picker and confirms an open one, so the picker's state decides
    // what each click does.
    more->ChooseColorButtonClick();
    picker->SetColor({0, 0, 1, 1});
    more->ChooseColorButtonClick();
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(tintwell->paintColor, (Color32{0, 0, 255, 255}));
    more->ChooseColorButtonClick();
    EXPECT_TRUE(picker->isOpen());
    // Opening starts from the indicator's colour, which is now the confirmed blue.
    EXPECT_EQ(picker->color(), (Color{0, 0, 1, 1}));
}

// Three swatches in a row at x 100, 164 and 228 (blue, red, green) with the
// mark over them; the canvas starts painting red.
class SwatchMarkTest : public AllColorTest {
protected:
    SwatchMarkTest() {
        marker = &engine::Engine::CreateObject("Palette").AddComponent<SwatchMark>();
        const Color colours[] = {{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}};
        for (int i = 0; i < 3; ++i) {
            swatches[i] = &Swatch(colours[i], 100 + 64.0f * i);
            marker->swatches.push_back(swatches[i]);
        }
        // Size and place here are arbitrary: the mark has to be fitted to a swatch, which Marked()
        // checks.
        mark = &Panel("Mark", 0, 0, 10, 10);
        middle = Panel("Middle", 0, 0, 10, 10, mark).GetComponent<engine::Image>();
        marker->mark = mark;
        marker->markColour = middle;
        // 8 on each side of a 64 wide swatch gives the 80 that Marked() expects.
        marker->ring = 8;
        // Without a rectArea its capture ends early and makes no texture, so the tests set output
        // by hand. currentColor is null too, so its SetColor() reaches the canvas but not the
        // indicator.
        sampler = &engine::Engine::CreateObject("Sampler").AddComponent<Picker>();
        Frame();
    }
    // Which swatch the mark rings (-1: none), checked against where it shows.
    int Marked() {
        Frame();
        for (int i = 0; i < 3; ++i)
            if (marker->marked() == swatches[i]) {
                EXPECT_TRUE(mark->activeSelf());
                const engine::Rect r = engine::LocalRect(*mark);
                EXPECT_EQ(r.width, 80);
                EXPECT_EQ(r.height, 80);
                const engine::Vector2 centre =
                    engine::LocalToScreen(*mark).Apply({r.x + r.width / 2, r.y + r.height / 2});
                // Swatch 0 starts at (100, 700), so its centre is (132, 732); each next one lies
                // 64 further right.
                EXPECT_EQ(centre, (engine::Vector2{132 + 64.0f * i, 732}));
                EXPECT_EQ(middle->color, swatches[i]->imageColor->color);
                return i;
            }
        EXPECT_EQ(marker->marked(), nullptr);
        EXPECT_FALSE(mark->activeSelf());
        return -1;
    }
    SwatchMark* marker = nullptr;
    SetColor* swatches[3] = {};
    engine::SceneObject* mark = nullptr;
    engine::Image* middle = nullptr;
    Picker* sampler = nullptr;
};

TEST_F(SwatchMarkTest, TheMarkFollowsTapsWithoutTakingThemFromNeighbours) {
    EXPECT_EQ(Marked(), 1) << "the starting red";
    Tap(130, 730);
    EXPECT_EQ(Marked(), 0);
    Tap(196, 730);
    EXPECT_EQ(Marked(), 1);
    // Inside the ring around red, but on the green swatch.
    Tap(232, 732);
    // Red spans x 164 to 228 and its ring reaches 236, so the tap at 232 falls under the mark. It
    // must pass through to green, which starts at 228.
    EXPECT_EQ(tintwell->paintColor, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Marked(), 2);
}

TEST_F(SwatchMarkTest, TheMarkFollowsTheCanvasThroughPickerAndSampler) {
    Tap(130, 50);
    picker->SetColor({0, 1, 0, 1});
    EXPECT_EQ(Marked(), 1) << "the canvas paints red until the picker is confirmed";
    picker->Confirm();
    EXPECT_EQ(Marked(), 2);
    Tap(130, 50);
    picker->SetColor({1, 0.5f, 0, 1});
    picker->Confirm();
    EXPECT_EQ(Marked(), -1) << "orange is on no swatch";

    sampler->output = {0, 0, 1, 1};
    sampler->SetColor();
    EXPECT_EQ(Marked(), 0);
    // Byte 254 instead of 255 is enough to hide the mark: the match is exact, not the nearest
    // swatch.
    sampler->output = {0, 0, 254 / 255.0f, 1};
    sampler->SetColor();
    EXPECT_EQ(Marked(), -1) << "one byte off blue";
}

}  // namespace
}  // namespace tools_testing
