#include "engine/ui/ColorPicker.h"

#include <functional>

#include "engine/ui/ColorPickerPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

constexpr Color kRed{1, 0, 0, 1};

// The picker on the test canvas (scale 1): its 720 x 560 panel is centred on
// (640, 400), so the hue/saturation area spans x 304..624, y 344..584 and OK
// sits at (916, 184), Cancel at (780, 184).
class ColorPickerTest : public UiTestScene {
protected:
    ColorPickerTest() {
        picker = &BuildColorPicker(*canvasObject);
        Frame();
    }
    bool Open(Color start, bool useAlpha = false) {
        return ColorPicker::Open(
            start, "Drag here to move panel", [this](Color c) { changed.push_back(c); },
            [this](Color c) { selected.push_back(c); }, useAlpha);
    }
    // Ending the edit is what triggers SubmitHex, so the field has to be activated first and
    // deactivated last.
    void EndEdit(const std::string& text) {
        picker->hexField->ActivateInputField();
        picker->hexField->SetText(text);
        picker->hexField->DeactivateInputField();
    }

    ColorPicker* picker = nullptr;
    std::vector<Color> changed, selected;
};

TEST_F(ColorPickerTest, ConfirmReportsTheFinalColourToBothCallbacks) {
    ASSERT_TRUE(Open(kRed));
    EXPECT_TRUE(picker->panel->activeSelf());
    EXPECT_EQ(picker->title->text, "Drag here to move panel");
    EXPECT_EQ(picker->hexField->text(), "FF0000");

    picker->sliders[1]->SetValue(0.5f);  // green
    picker->sliders[2]->SetValue(1);     // blue
    const Color final{1, 0.5f, 1, 1};
    // Two slider moves give two reports. Opening added none, and neither did the other sliders
    // when they were refreshed.
    EXPECT_EQ(changed, (std::vector<Color>{{1, 0.5f, 0, 1}, final}));
    EXPECT_TRUE(selected.empty());
    // Green 0.5 is 127.5 of 255, which is rounded up to 128, or hex 80.
    EXPECT_EQ(picker->hexField->text(), "FF80FF");

    Tap(916, 184);  // OK
    // OK reports the colour to the change callback once more, hence `final` twice.
    EXPECT_EQ(changed, (std::vector<Color>{{1, 0.5f, 0, 1}, final, final}));
    EXPECT_EQ(selected, (std::vector<Color>{final}));
    EXPECT_FALSE(picker->isOpen());
    EXPECT_FALSE(picker->panel->activeSelf());
}

TEST_F(ColorPickerTest, CancelReportsTheStartingColourToBothCallbacks) {
    ASSERT_TRUE(Open(kRed));
    // (464 - 304) / 320 and (464 - 344) / 240 are both 0.5. Hue 0.5 is cyan, and half saturation
    // raises its red to 0.5.
    Tap(464, 464);  // middle of the area: hue 0.5, saturation 0.5
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], (Color{0.5f, 1, 1, 1}));
    Tap(780, 184);  // Cancel
    EXPECT_EQ(changed.back(), kRed);
    EXPECT_EQ(selected, (std::vector<Color>{kRed}));
    EXPECT_FALSE(picker->isOpen());
}

TEST_F(ColorPickerTest, BadHexTextIsShownInvalidAndNeverApplied) {
    ASSERT_TRUE(Open(kRed));
    // A digit outside hex, too few digits, alpha digits without alpha editing, no text at all, and
    // five digits after '#'.
    const std::string bad[] = {"12GG45", "FFF", "FF0000FF" /* alpha is off */, "", "#12345"};
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        EndEdit(text);
        EXPECT_TRUE(picker->hexInvalid());
        EXPECT_EQ(picker->hexFrame->color, Theme::Current().danger);
        EXPECT_EQ(picker->color(), kRed);
    }
    EXPECT_TRUE(changed.empty());

    // Surrounding spaces, a leading '#' and lower case are accepted. Hex 80 is 128, so blue
    // becomes 128 / 255.
    EndEdit(" #00ff80 ");
    EXPECT_FALSE(picker->hexInvalid());
    EXPECT_EQ(picker->hexFrame->color, (Color{1, 1, 1, 1}));
    const Color typed{0, 1, 128 / 255.0f, 1};
    EXPECT_EQ(changed, (std::vector<Color>{typed}));
    // The text is rewritten in its standard form. Show skips a focused field, so this also needs
    // the field to have lost focus before its end-edit event runs.
    EXPECT_EQ(picker->hexField->text(), "00FF80");
    picker->Confirm();
    EXPECT_EQ(selected, (std::vector<Color>{typed}));
}

TEST_F(ColorPickerTest, HexStillBeingTypedCountsOnConfirm) {
    ASSERT_TRUE(Open(kRed));
    picker->hexField->ActivateInputField();
    // The field is left focused on purpose: Confirm itself has to end the edit.
    picker->hexField->SetText("0000FF");
    picker->Confirm();
    EXPECT_EQ(selected, (std::vector<Color>{{0, 0, 1, 1}}));
}

TEST_F(ColorPickerTest, OpeningWhileOpenConfirmsAndTheNextOpenStartsAfresh) {
    ASSERT_TRUE(Open(kRed));
    picker->SetChannel(2, 1);
    // The green passed here is dropped; the call just confirms the open session, whose colour is
    // red plus full blue.
    EXPECT_FALSE(Open({0, 1, 0, 1}));
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(selected, (std::vector<Color>{{1, 0, 1, 1}}));
    ASSERT_TRUE(Open({0, 1, 0, 1}));
    EXPECT_EQ(picker->color(), (Color{0, 1, 0, 1}));
}

TEST_F(ColorPickerTest, AlphaSliderOnlyWithAlphaEditing) {
    ASSERT_TRUE(Open({1, 0, 0, 0.5f}));
    EXPECT_FALSE(picker->alphaRow->activeSelf());
    picker->SetColor({0, 0, 1, 0.2f});  // alpha stays the starting one
    EXPECT_EQ(picker->color(), (Color{0, 0, 1, 0.5f}));
    picker->Cancel();

    ASSERT_TRUE(Open({1, 0, 0, 0.5f}, true));
    EXPECT_TRUE(picker->alphaRow->activeSelf());
    // The starting alpha of 0.5 appears as the last two digits, 80.
    EXPECT_EQ(picker->hexField->text(), "FF000080");
    // Alpha digits 40 are 64, so alpha becomes 64 / 255.
    EndEdit("00000040");
    EXPECT_EQ(picker->color(), (Color{0, 0, 0, 64 / 255.0f}));
}

TEST_F(ColorPickerTest, TitleBarDragsThePanel) {
    ASSERT_TRUE(Open(kRed));
    SceneObject& panel = *picker->panel->FindChild("Panel");
    Press(640, 644);
    MoveTo(700, 620);
    MoveTo(740, 600);
    Release(740, 600);
    EXPECT_EQ(RectTransform::Of(panel).anchoredPosition, (Vector2{100, -44}));
    EXPECT_TRUE(picker->isOpen());
    EXPECT_TRUE(changed.empty());
}

// Dragged as far as a finger goes towards every edge and corner, the panel
// stays whole on the screen: its centre moves at most 640 - 360 = 280 across
// and 400 - 280 = 120 up or down, and Cancel (220 left of the panel's right
// edge, 64 above its bottom) is still there to be tapped.
TEST_F(ColorPickerTest, PanelDraggedToAnyEdgeStaysOnScreenWithItsButtons) {
    const struct Case {
        const char* name;
        float toX, toY;
        Vector2 expected;
    } cases[] = {
        {"left", -3000, 644, {-280, 0}},
        {"right", 5000, 644, {280, 0}},
        {"top", 640, 4000, {0, 120}},
        {"bottom", 640, -4000, {0, -120}},
        {"top left", -3000, 4000, {-280, 120}},
        {"top right", 5000, 4000, {280, 120}},
        {"bottom left", -3000, -4000, {-280, -120}},
        {"bottom right", 5000, -4000, {280, -120}},
        {"a little", 700, 600, {60, -44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selected.clear();
        ASSERT_TRUE(Open(kRed));
        SceneObject& panel = *picker->panel->FindChild("Panel");
        RectTransform::Of(panel).anchoredPosition = {0, 0};
        Frame();
        Press(640, 644);  // the middle of the title bar
        MoveTo(c.toX, c.toY);
        Release(c.toX, c.toY);
        EXPECT_EQ(RectTransform::Of(panel).anchoredPosition, c.expected);
        EXPECT_TRUE(picker->isOpen());
        Tap(640 + c.expected.x + 360 - 220, 400 + c.expected.y - 280 + 64);  // Cancel
        EXPECT_FALSE(picker->isOpen());
        EXPECT_EQ(selected, (std::vector<Color>{kRed}));
    }
}

// A smaller window pushes a panel left at its edge back inside.
TEST_F(ColorPickerTest, PanelStaysOnScreenWhenTheWindowShrinks) {
    ASSERT_TRUE(Open(kRed));
    SceneObject& panel = *picker->panel->FindChild("Panel");
    RectTransform::Of(panel).anchoredPosition = {280, -120};
    Frame();
    engine.SetWindowSize(800, 600);
    Frame();
    // The 800 x 600 canvas leaves 400 - 360 = 40 across and 300 - 280 = 20 down.
    EXPECT_EQ(RectTransform::Of(panel).anchoredPosition, (Vector2{40, -20}));
}

// Escape, the back key and a tap on the dim backdrop cancel; a tap on the
// panel's own background does not.
TEST_F(ColorPickerTest, BackdropTapEscapeAndTheBackKeyCancel) {
    InputEvent escape, back;
    escape.type = back.type = InputEventType::KeyDown;
    escape.key = "escape";
    back.key = "ac back";
    const struct Case {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"escape", [&] { Frame({escape}); }},
        {"back key", [&] { Frame({back}); }},
        {"backdrop tap", [&] { Tap(100, 700); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selected.clear();
        ASSERT_TRUE(Open(kRed));
        picker->SetChannel(2, 1);
        Tap(340, 140);  // the panel, beside the preview and below the area
        EXPECT_TRUE(picker->isOpen());
        c.act();
        EXPECT_FALSE(picker->isOpen());
        EXPECT_FALSE(picker->panel->activeSelf());
        EXPECT_EQ(selected, (std::vector<Color>{kRed}));
    }
}

TEST_F(ColorPickerTest, WithoutAPickerNothingOpens) {
    // Destroying the picker clears `instance`, so Open finds none and returns false.
    Engine::Destroy(picker);
    Frame();
    EXPECT_FALSE(Open(kRed));
}

}  // namespace
}  // namespace engine::testing
