#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The editing state of a text input: the text as code points, a caret and a
// selection anchor, both counted in code points so that no edit can split a
// multi-byte character. Incoming text is sanitised (malformed UTF-8 becomes
// U+FFFD) and control characters are dropped, except line breaks in a
// multi-line field. A character limit above 0 caps the length in code points.
class TextEditModel {
public:
    explicit TextEditModel(size_t characterLimit = 0, bool multiLine = false);

    // Replaces the whole text (cut to the limit); caret at the end, no selection.
    void SetText(std::string_view utf8);
    std::string Text() const;
    const std::u32string& CodePoints() const { return text_; }
    size_t Length() const { return text_.size(); }

    size_t CharacterLimit() const { return limit_; }
    // Cuts the current text if it is longer than the new limit.
    void SetCharacterLimit(size_t limit);
    bool MultiLine() const { return multiLine_; }

    size_t Caret() const { return caret_; }
    size_t Anchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }
    size_t SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    std::string SelectedText() const;

    // Moves the caret (clamped to the text); with extend the anchor stays put.
    void SetCaret(size_t position, bool extend = false);
    void SelectAll();

    // Replaces the selection with text, inserting as many code points as the
    // limit leaves room for. Returns whether the text changed.
    bool Insert(std::string_view utf8);
    // Delete the selection, or else the code point before / after the caret.
    bool Backspace();
    bool Delete();

    // Without extend, a selection collapses to its start (left, home) or end
    // (right, end) instead of moving from the caret.
    void MoveLeft(bool extend = false);
    void MoveRight(bool extend = false);
    void MoveHome(bool extend = false);
    void MoveEnd(bool extend = false);

private:
    std::u32string Filter(std::string_view utf8) const;
    bool EraseSelection();
    void Collapse(size_t position);

    std::u32string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    size_t limit_ = 0;
    bool multiLine_ = false;
};

}  // namespace engine
