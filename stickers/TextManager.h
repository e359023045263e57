#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "stickers/EditText.h"
#include "stickers/StickerManager.h"
#include "stickers/StickerValues.h"

namespace stickers {

// The text-sticker layer: creates text stickers, stores and restores them
// ("Child Count Text" + artwork key and the entries of each sticker).
class TextManager final : public engine::ComponentOf<TextManager, StickerManager> {
public:
    static inline engine::Ref<TextManager> instance;
    // A fresh sticker's values before the child changes them.
    TextStickerValues stickerTemplate;

    TextManager() = default;
    TextManager(const TextManager& other) : ComponentOf(), stickerTemplate(other.stickerTemplate) {}

    // One choice per font: a press with a text selected changes its font.
    std::vector<StickerChoice> Choices() const override;
    // A new sticker in the font at `fontIndex`, named by the layer's rule.
    EditText& AddSticker(int fontIndex) override;
    bool ChoiceChangesSelected() const override { return true; }
    void ApplyChoice(Sticker& sticker, int fontIndex) override;
    gravlin_Tintwell::DrawMode OwnMode() const override { return gravlin_Tintwell::DrawMode::Text; }
    std::vector<EditText*> Stickers() const;
    EditText* SelectedText() const;

protected:
    void OnCreate() override;
    std::string_view Word() const override;
    void StoreLayer(std::string_view key) override;
    bool ReadStored(std::string_view key) override;
    void CreateStored() override;
    Sticker& AddBare() override { return Add(); }
    std::string StateOf(const Sticker& sticker) const override;
    void ApplyState(Sticker& sticker, std::string_view state) override;

private:
    EditText& Add();
    std::vector<TextStickerValues> stored_;
};

}  // namespace stickers
