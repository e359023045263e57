#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEditModel.h"

namespace engine {

// A one-line text entry. A click gives it the focus and turns the platform's
// text entry on; while focused it takes the frame's typed text and the keys
// backspace, delete, left, right, home and end (shift extends the selection).
// Return, or the selection moving to another object, ends the edit: the focus
// goes, text entry stops and onEndEdit reports the text. The text is shown in
// textComponent; placeholder shows only while the text is empty. While
// focused, caret (a thin graphic) stands at the edit point and selection
// covers the selected text; both are children of the text label, drawn only
// while focused.
class InputField final : public ComponentOf<InputField, Selectable>, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Ref<Graphic> caret;
    Ref<Graphic> selection;
    int characterLimit = 0;  // code points; 0 = no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    std::string text() const { return model_.Text(); }
    // Replaces the text (cut to the limit) and reports it through onValueChanged.
    void SetText(const std::string& text);
    bool isFocused() const { return focused_; }
    const TextEditModel& model() const { return model_; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& data) override;
    void VisitRefs(RefVisitor& visit) override;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void ApplyLimit();
    void HandleTyping();
    void Changed();
    void ShowText();
    void PlaceCaret();

    TextEditModel model_;
    bool focused_ = false;
};

}  // namespace engine
