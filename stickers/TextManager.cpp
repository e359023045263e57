#include "stickers/TextManager.h"

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "stickers/EditText.h"
#include "stickers/StickerBuilders.h"
#include "stickers/StickerFonts.h"
#include "stickers/StickerKeys.h"
#include "stickers/StickerLayerStore.h"
#include "stickers/StickerNaming.h"

namespace stickers {

void TextManager::OnCreate() {
    instance = this;
    artwork::StickerContainers::text = this;
}

std::string_view TextManager::Word() const {
    return kTextWord;
}

EditText& TextManager::Add() {
    EditText& edit = BuildTextSticker(gameObject());
    std::vector<std::string> names;
    for (const auto& child : gameObject().children())
        if (!child->IsDestroying()) names.push_back(child->name());
    edit.gameObject().SetName(Rename(kTextWord, names, "Text(Clone)"));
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

std::vector<EditText*> TextManager::Stickers() const {
    std::vector<EditText*> stickers;
    for (const auto& child : gameObject().children())
        if (EditText* edit = child->GetComponent<EditText>(); edit && !child->IsDestroying())
            stickers.push_back(edit);
    return stickers;
}

EditText* TextManager::SelectedText() const {
    return dynamic_cast<EditText*>(Selected());
}

void TextManager::StoreLayer(std::string_view key) {
    std::vector<TextStickerValues> values;
    for (EditText* edit : Stickers()) values.push_back(edit->Read());
    SaveTextLayer(engine::Prefs::Current(), key, values);
}

bool TextManager::ReadStored(std::string_view key) {
    auto layer =
        LoadTextLayer(engine::Prefs::Current(), key, stickerTemplate, int(kStickerFonts.size()));
    if (!layer) return false;
    stored_ = std::move(*layer);
    return true;
}

void TextManager::CreateStored() {
    for (const TextStickerValues& values : stored_) Add().Apply(values);
    stored_.clear();
}

void TextManager::OnStickerSelected(Sticker& sticker) {
    if (onSelected) onSelected(static_cast<EditText&>(sticker));
}

}  // namespace stickers
