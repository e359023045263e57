#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextInputSwitch.h"

namespace engine {

void InputField::SetText(const std::string& text) {
    ApplyLimit();
    const std::string before = model_.Text();
    model_.SetText(text);
    if (model_.Text() != before) Changed();
    ShowText();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&owner());
    model_.SetCaret(model_.Length());
    TextInputSwitch::Start();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    TextInputSwitch::Stop();
    onEndEdit.Invoke(model_.Text());
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::VisitRefs(RefVisitor& visit) {
    visit(targetGraphic);
    visit(textComponent);
    visit(placeholder);
}

void InputField::OnUpdate() {
    if (!focused_) return;
    EventSystem* events = EventSystem::current();
    // This frame's presses decide the selection before the field reads it.
    if (events) events->Process();
    if (!events || events->currentSelectedGameObject() != &owner()) {
        DeactivateInputField();
        return;
    }
    HandleTyping();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ApplyLimit() {
    const size_t limit = characterLimit > 0 ? size_t(characterLimit) : 0;
    if (model_.CharacterLimit() != limit) model_.SetCharacterLimit(limit);
}

void InputField::HandleTyping() {
    const Input& input = Engine::Current().input();
    ApplyLimit();
    const std::string before = model_.Text();
    const bool shift = input.GetKey("left shift") || input.GetKey("right shift");
    if (!input.inputString().empty()) model_.Insert(input.inputString());
    if (input.GetKeyDown("backspace")) model_.Backspace();
    if (input.GetKeyDown("delete")) model_.Delete();
    if (input.GetKeyDown("left")) model_.MoveLeft(shift);
    if (input.GetKeyDown("right")) model_.MoveRight(shift);
    if (input.GetKeyDown("home")) model_.MoveHome(shift);
    if (input.GetKeyDown("end")) model_.MoveEnd(shift);
    if (model_.Text() != before) Changed();
    ShowText();
    if (input.GetKeyDown("return") || input.GetKeyDown("keypad enter")) DeactivateInputField();
}

void InputField::Changed() {
    onValueChanged.Invoke(model_.Text());
}

void InputField::ShowText() {
    if (Text* label = textComponent.get()) label->text = model_.Text();
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(model_.Length() == 0);
}

}  // namespace engine
