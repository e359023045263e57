/*
 * Runs the text layer on top of the shared sticker manager. Add makes every text sticker, whether
 * new or restored, and gives it the template's values, which callers then change. Restoring takes
 * two steps: ReadStored fills stored_, and CreateStored builds stickers from it and empties it.
 */
#include "stickers/TextManager.h"

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "stickers/EditText.h"
#include "stickers/StickerBuilders.h"
#include "stickers/StickerFonts.h"
#include "stickers/StickerKeys.h"
#include "stickers/StickerLayerStore.h"
#include "stickers/StickerNumbers.h"

namespace stickers {

void TextManager::OnCreate() {
    instance = this;
    StickerManager::OnCreate();
}

std::string_view TextManager::Word() const {
    return kTextWord;
}

EditText& TextManager::Add() {
    EditText& edit = BuildTextSticker(gameObject());
    NameNew(edit.gameObject(), "Text(Clone)");
    Adopt(edit);
    edit.Apply(stickerTemplate);
    return edit;
}

EditText& TextManager::AddSticker(int fontIndex) {
    EditText& edit = Add();
    edit.SetFont(fontIndex);
    edit.OnDown();
    return edit;
}

std::vector<StickerChoice> TextManager::Choices() const {
    std::vector<StickerChoice> choices;
    for (std::string_view font : kStickerFonts) choices.push_back({std::string(font), nullptr});
    return choices;
}

void TextManager::ApplyChoice(Sticker& sticker, int fontIndex) {
    // A sticker that is not a text is left alone.
    if (auto* text = dynamic_cast<EditText*>(&sticker)) text->SetFont(fontIndex);
}

std::vector<EditText*> TextManager::Stickers() const {
    return StickersOf<EditText>();
}

EditText* TextManager::SelectedText() const {
    // Null when nothing is selected or the selection is not a text.
    return dynamic_cast<EditText*>(Selected());
}

void TextManager::StoreLayer(std::string_view key) {
    SaveTextLayer(engine::Prefs::Current(), key, ReadAll<EditText>());
}

bool TextManager::ReadStored(std::string_view key) {
    auto layer = LoadTextLayer(engine::Prefs::Current(), key, stickerTemplate,
                               int(kStickerFonts.size()), CurrentLegacyFrame());
    // stored_ is only replaced once a layer has loaded.
    if (!layer) return false;
    stored_ = std::move(*layer);
    return true;
}

void TextManager::CreateStored() {
    CountRestore();
    for (const TextStickerValues& values : stored_) Add().Apply(values);
    // Emptied so that a second call does not add the same stickers again.
    stored_.clear();
}

std::string TextManager::StateOf(const Sticker& sticker) const {
    const TextStickerValues v = static_cast<const EditText&>(sticker).Read();
    // One line of eight numbers, then the text, as in "10,-4,0,0,0,90,80,0" and "Hello". Size and
    // font index travel as floats and are cast back in ApplyState, so the order here must match
    // the indices there.
    return JoinExactNumbers(
               {v.x, v.y, v.red, v.green, v.blue, v.rotation, float(v.size), float(v.fontIndex)}) +
           "\n" + v.text;
}

void TextManager::ApplyState(Sticker& sticker, std::string_view state) {
    // Split at the first line break, since the numbers contain none; whatever follows is the text.
    const size_t line = state.find('\n');
    const auto n = ParseNumbers(state.substr(0, line), 8);
    // A state that cannot be read in full leaves the sticker unchanged.
    if (!n || line == std::string_view::npos) return;
    const auto& v = *n;
    static_cast<EditText&>(sticker).Apply({v[0], v[1], v[2], v[3], v[4], v[5],
                                           std::string(state.substr(line + 1)), int(v[6]),
                                           int(v[7])});
}

}  // namespace stickers
