/*
 * Edits text as code points and converts from and to UTF-8 only at the borders. Incoming text
 * passes through Filter, and Insert, Backspace and Delete remove a selection before they touch
 * anything at the caret. Caret and anchor must stay within the text, because erase and insert use
 * them as indices.
 */
#include "engine/ui/TextEditModel.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

TextEditModel::TextEditModel(size_t characterLimit, bool multiLine)
    : limit_(characterLimit), multiLine_(multiLine) {}

std::u32string TextEditModel::Filter(std::string_view utf8) const {
    std::u32string out = DecodeUtf8(utf8);
    std::erase_if(out, [&](char32_t c) { return IsControl(c) && !(multiLine_ && c == U'\n'); });
    return out;
}

void TextEditModel::SetText(std::string_view utf8) {
    text_ = Filter(utf8);
    if (limit_ > 0 && text_.size() > limit_) text_.resize(limit_);
    Collapse(text_.size());
}

std::string TextEditModel::Text() const {
    return EncodeUtf8(text_);
}

void TextEditModel::SetCharacterLimit(size_t limit) {
    limit_ = limit;
    if (limit_ > 0 && text_.size() > limit_) {
        text_.resize(limit_);
        // Both ends are pulled back too, or they would point past the cut text.
        caret_ = std::min(caret_, text_.size());
        anchor_ = std::min(anchor_, text_.size());
    }
}

std::string TextEditModel::SelectedText() const {
    return EncodeUtf8(
        std::u32string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditModel::SetCaret(size_t position, bool extend) {
    caret_ = std::min(position, text_.size());
    if (!extend) anchor_ = caret_;
}

void TextEditModel::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEditModel::Collapse(size_t position) {
    caret_ = anchor_ = position;
}

bool TextEditModel::EraseSelection() {
    if (!HasSelection()) return false;
    const size_t start = SelectionStart();
    text_.erase(start, SelectionEnd() - start);
    Collapse(start);
    return true;
}

bool TextEditModel::Insert(std::string_view utf8) {
    std::u32string incoming = Filter(utf8);
    // Erasing first frees room under the limit. Input that filters to nothing still deletes the
    // selection and returns true.
    bool changed = EraseSelection();
    // The inner min stops the unsigned subtraction from wrapping. With limit 4 and 2 kept, 2 of 4
    // incoming code points go in.
    if (limit_ > 0)
        incoming.resize(std::min(incoming.size(), limit_ - std::min(limit_, text_.size())));
    if (incoming.empty()) return changed;
    text_.insert(caret_, incoming);
    Collapse(caret_ + incoming.size());
    return true;
}

bool TextEditModel::Backspace() {
    if (EraseSelection()) return true;
    if (caret_ == 0) return false;
    text_.erase(caret_ - 1, 1);
    Collapse(caret_ - 1);
    return true;
}

bool TextEditModel::Delete() {
    if (EraseSelection()) return true;
    if (caret_ >= text_.size()) return false;
    text_.erase(caret_, 1);
    return true;
}

void TextEditModel::MoveLeft(bool extend) {
    if (!extend && HasSelection()) return Collapse(SelectionStart());
    // At 0, caret_ - 1 would wrap to the largest size_t, and SetCaret would clamp that to the end
    // of the text.
    SetCaret(caret_ > 0 ? caret_ - 1 : 0, extend);
}

void TextEditModel::MoveRight(bool extend) {
    if (!extend && HasSelection()) return Collapse(SelectionEnd());
    // SetCaret stops caret_ + 1 at the end.
    SetCaret(caret_ + 1, extend);
}

void TextEditModel::MoveHome(bool extend) {
    SetCaret(0, extend);
}

void TextEditModel::MoveEnd(bool extend) {
    SetCaret(text_.size(), extend);
}

}  // namespace engine
