#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "stickers/StickerManager.h"
#include "stickers/StickerValues.h"

namespace stickers {

class EditText;

// The text-sticker layer: creates text stickers, stores and restores them
// ("Child Count Text" + artwork key and the entries of each sticker).
class TextManager final : public engine::ComponentOf<TextManager, StickerManager> {
public:
    static inline engine::Ref<TextManager> instance;
    // A fresh sticker's values before the child changes them.
    TextStickerValues stickerTemplate;
    // Told when a sticker gets selected (the screen's settings panel).
    std::function<void(EditText&)> onSelected;

    TextManager() = default;
    TextManager(const TextManager& other) : ComponentOf(), stickerTemplate(other.stickerTemplate) {}

    // A new sticker in the font at `fontIndex`, named by the layer's rule.
    EditText& AddSticker(int fontIndex);
    std::vector<EditText*> Stickers() const;
    EditText* SelectedText() const;

protected:
    void OnCreate() override;
    std::string_view Word() const override;
    gravlin_Tintwell::DrawMode OwnMode() const override { return gravlin_Tintwell::DrawMode::Text; }
    void StoreLayer(std::string_view key) override;
    bool ReadStored(std::string_view key) override;
    void CreateStored() override;
    void OnStickerSelected(Sticker& sticker) override;

private:
    EditText& Add();
    std::vector<TextStickerValues> stored_;
};

}  // namespace stickers
