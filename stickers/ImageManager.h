#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "stickers/EditImage.h"
#include "stickers/StickerManager.h"
#include "stickers/StickerValues.h"

namespace stickers {

// The picture-sticker layer: creates picture stickers, stores and restores
// them ("Child Count Image" + artwork key and the entries of each sticker).
class ImageManager final : public engine::ComponentOf<ImageManager, StickerManager> {
public:
    static inline engine::Ref<ImageManager> instance;
    std::vector<engine::TextureHandle> sprites;  // the pictures, in button order
    ImageStickerValues stickerTemplate;          // a new sticker's values

    ImageManager() = default;
    ImageManager(const ImageManager& other)
        : ComponentOf(), sprites(other.sprites), stickerTemplate(other.stickerTemplate) {}

    // One choice per picture; a press always adds a sticker.
    std::vector<StickerChoice> Choices() const override;
    EditImage& AddSticker(int pictureIndex) override;
    void ApplyChoice(Sticker& sticker, int pictureIndex) override;
    gravlin_Tintwell::DrawMode OwnMode() const override {
        return gravlin_Tintwell::DrawMode::Image;
    }
    std::vector<EditImage*> Stickers() const;
    EditImage* SelectedImage() const;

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
    EditImage& Add();
    std::vector<ImageStickerValues> stored_;
};

}  // namespace stickers
