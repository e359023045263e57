/*
 * Runs the edit from focus to end around one TextEditModel, which holds the text, caret and
 * selection. A click focuses the field and selects its object. OnUpdate then checks that the
 * selection is still here and feeds the frame's input to the model, and OnLateUpdate places the
 * caret by the result. Return, a lost selection, disabling and outside calls all end the edit
 * through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInputSwitch.h"
#include "engine/ui/Utf8.h"

namespace engine {

// The limit is brought up to date before the new text goes in. Listeners hear of it only if the
// text really differs, and they run before the label is refreshed.
void InputField::SetText(const std::string& text) {
    ApplyLimit();
    const std::string before = model_.Text();
    model_.SetText(text);
    if (model_.Text() != before) Changed();
    ShowText();
}

// Returning early when already focused keeps each Start matched by one Stop. The owner must become
// the selected object, or the next OnUpdate would end the edit.
void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&owner());
    model_.SetCaret(model_.Length());
    TextInputSwitch::Start();
}

// The focus is cleared before the event, so a listener that calls this again returns at once and
// the end is reported once.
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
    visit(caret);
    visit(selection);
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

// With the focus already gone, PlaceCaret hides the caret and the band at once.
void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
    PlaceCaret();
}

void InputField::OnLateUpdate() {
    Selectable::OnLateUpdate();
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Text* label = textComponent.get();
    const bool show = focused_ && label && isActiveAndEnabled();
    Graphic* bar = caret.get();
    Graphic* band = selection.get();
    if (bar) bar->SetEnabled(show);
    if (band) band->SetEnabled(show && model_.HasSelection());
    if (!show) return;
    const std::u32string& points = model_.CodePoints();
    // The model counts code points while the label is asked by UTF-8 bytes: the first two
    // characters of "éab" are three bytes.
    auto offsetAt = [&](size_t codePoints) {
        return label->OffsetAfter(
            EncodeUtf8(std::u32string_view(points).substr(0, codePoints)).size());
    };
    // Both hang from the label's left edge and span its height.
    auto place = [](Graphic& graphic, float x, float width, float pivotX) {
        RectTransform& r = RectTransform::Of(graphic.owner());
        r.anchorMin = {0, 0};
        r.anchorMax = {0, 1};
        r.pivot = {pivotX, 0.5f};
        r.anchoredPosition = {x, 0};
        r.sizeDelta = {width, 0};
    };
    if (bar)
        place(*bar, offsetAt(model_.Caret()), RectTransform::Of(bar->owner()).sizeDelta.x, 0.5f);
    if (band && model_.HasSelection()) {
        const float start = offsetAt(model_.SelectionStart());
        place(*band, start, offsetAt(model_.SelectionEnd()) - start, 0);
    }
}

// characterLimit is a public field that may change at any time, so it is copied to the model
// before each edit. Zero and negative values both mean no limit.
void InputField::ApplyLimit() {
    const size_t limit = characterLimit > 0 ? size_t(characterLimit) : 0;
    if (model_.CharacterLimit() != limit) model_.SetCharacterLimit(limit);
}

// Typed text goes in before the editing keys act, and the text is compared once at the end, so a
// letter typed and erased in the same frame reports no change. Return comes last so that onEndEdit
// includes this frame's typing.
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
