#include "stickers/ImageManager.h"

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "stickers/EditImage.h"
#include "stickers/StickerBuilders.h"
#include "stickers/StickerKeys.h"
#include "stickers/StickerLayerStore.h"

namespace stickers {

void ImageManager::OnCreate() {
    instance = this;
    artwork::StickerContainers::image = this;
}

std::string_view ImageManager::Word() const {
    return kImageWord;
}

EditImage& ImageManager::Add() {
    EditImage& edit = BuildImageSticker(gameObject());
    NameNew(edit.gameObject(), "Image(Clone)");
    Adopt(edit);
    edit.Apply(stickerTemplate, sprites);
    edit.CallBackSlider(templateSize);
    return edit;
}

EditImage& ImageManager::AddSticker(int pictureIndex) {
    EditImage& edit = Add();
    edit.SetPicture(pictureIndex, sprites);
    edit.OnDown();
    return edit;
}

std::vector<EditImage*> ImageManager::Stickers() const {
    return StickersOf<EditImage>();
}

EditImage* ImageManager::SelectedImage() const {
    return dynamic_cast<EditImage*>(Selected());
}

void ImageManager::StoreLayer(std::string_view key) {
    SaveImageLayer(engine::Prefs::Current(), key, ReadAll<EditImage>());
}

bool ImageManager::ReadStored(std::string_view key) {
    auto layer = LoadImageLayer(engine::Prefs::Current(), key, stickerTemplate,
                                int(sprites.empty() ? 1 : sprites.size()));
    if (!layer) return false;
    stored_ = std::move(*layer);
    return true;
}

void ImageManager::CreateStored() {
    for (const ImageStickerValues& values : stored_) Add().Apply(values, sprites);
    stored_.clear();
}

void ImageManager::OnStickerSelected(Sticker& sticker) {
    if (onSelected) onSelected(static_cast<EditImage&>(sticker));
}

}  // namespace stickers
