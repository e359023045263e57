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
    Tap(900, 700);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"abcd"});
}

}  // namespace
}  // namespace engine::testing
