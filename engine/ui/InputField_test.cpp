/*
 * Drives an InputField through whole frames of taps, typed text and key events, and checks the
 * label, the reported edits and the caret graphics. The fixture builds one field with a label
 * inside it and collects each onEndEdit text in ended, so a test can see both what was reported
 * and how often. A tap inside the field has to come before any typing, because the field takes
 * input only while focused.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/TextInputSwitch.h"
#include "engine/ui/UiTestScene_test.h"

namespace engine::testing {
namespace {

class InputFieldTest : public UiTestScene {
protected:
    InputFieldTest() {
        SceneObject& object = Panel("Field", 100, 100, 400, 60);
        field = &object.AddComponent<InputField>();
        label = &Rectangle("Label", &object, 0, 0, 400, 60).AddComponent<Text>();
        field->textComponent = label;
        field->onEndEdit.Add([this](const std::string& t) { ended.push_back(t); });
        Frame();
    }
    static InputEvent Typed(const std::string& text) {
        InputEvent e;
        e.type = InputEventType::TextInput;
        e.text = text;
        return e;
    }
    static InputEvent Key(const std::string& key) {
        InputEvent e;
        e.type = InputEventType::KeyDown;
        e.key = key;
        return e;
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingEditsTheTextUntilReturn) {
    Tap(200, 130);
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(TextInputSwitch::active());
    // The last character is two bytes long, yet the single backspace below removes it whole and
    // leaves Tom.
    Frame({Typed("Tom\xC3\xA9")});
    Frame({Key("backspace")});
    Frame({Typed("!")});
    EXPECT_EQ(label->text, "Tom!");
    Frame({Key("return")});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TextInputSwitch::active());
    EXPECT_EQ(ended, std::vector<std::string>{"Tom!"});
}

TEST_F(InputFieldTest, CharacterLimitCutsTypingAndPressElsewhereEndsTheEdit) {
    field->characterLimit = 4;
    Tap(200, 130);
    Frame({Typed("abcdef")});
    EXPECT_EQ(field->text(), "abcd");
    // The field spans 100 to 500 across and 100 to 160 up, so this press lands outside it and ends
    // the edit.
    Tap(900, 700);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"abcd"});
}

TEST_F(InputFieldTest, CaretAndSelectionFollowTheEditPointWhileFocused) {
    Image& caret = Panel("Caret", 0, 0, 3, 0, &label->owner()).AddComponent<Image>();
    Image& band = Panel("Selection", 0, 0, 0, 0, &label->owner()).AddComponent<Image>();
    field->caret = &caret;
    field->selection = &band;
    // Expected positions are multiples of the box face's fixed advance, so they hold only while
    // the label is measured with that face at the same size.
    const float advance = float(BoxGlyphFace(label->fontSize).Advance());
    auto x = [](Graphic& g) { return RectTransform::Of(g.owner()).anchoredPosition.x; };
    auto width = [](Graphic& g) { return RectTransform::Of(g.owner()).sizeDelta.x; };
    Frame();
    EXPECT_FALSE(caret.enabled());
    EXPECT_FALSE(band.enabled());

    Tap(200, 130);
    EXPECT_TRUE(caret.enabled());
    EXPECT_FLOAT_EQ(x(caret), 0);
    // Two-byte and four-byte characters count as one place each.
    Frame(
        {Typed("a\xC3\xA9\xF0\x9F\x8E\xA8"
               "b")});
    // Four code points in eight bytes give four advances. The literal is split before b because b
    // is a hex digit and would be read as part of the escape.
    EXPECT_FLOAT_EQ(x(caret), 4 * advance);
    EXPECT_FALSE(band.enabled());
    InputEvent leftUp = Key("left");
    leftUp.type = InputEventType::KeyUp;
    // Shift goes down here and is not released, so the second left press extends the selection
    // too. The key-up between them makes it a fresh press.
    Frame({Key("left shift"), Key("left")});
    Frame({leftUp});
    Frame({Key("left")});
    EXPECT_FLOAT_EQ(x(caret), 2 * advance);
    EXPECT_TRUE(band.enabled());
    // The edit point went from 4 to 2, so the band starts at 2 advances and is 4 - 2 = 2 wide.
    EXPECT_FLOAT_EQ(x(band), 2 * advance);
    EXPECT_FLOAT_EQ(width(band), 2 * advance);
    EXPECT_FLOAT_EQ(width(caret), 3);

    Frame({Key("return")});
    EXPECT_FALSE(caret.enabled());
    EXPECT_FALSE(band.enabled());
}

}  // namespace
}  // namespace engine::testing
