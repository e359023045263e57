/*
 * Connects picture stickers to the shared StickerManager: it creates them, saves and restores a
 * layer, and turns one sticker into a state string and back. Restoring takes two calls in order,
 * ReadStored to fill stored_ and CreateStored to build stickers from it. Picture indices refer to
 * positions in sprites.
 */
#include "stickers/ImageManager.h"

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "stickers/EditImage.h"
#include "stickers/StickerBuilders.h"
#include "stickers/StickerKeys.h"
#include "stickers/StickerLayerStore.h"
#include "stickers/StickerNumbers.h"

namespace stickers {

void ImageManager::OnCreate() {
    instance = this;
    StickerManager::OnCreate();
}

std::string_view ImageManager::Word() const {
    return kImageWord;
}

EditImage& ImageManager::Add() {
    EditImage& edit = BuildImageSticker(gameObject());
    NameNew(edit.gameObject(), "Image(Clone)");
    Adopt(edit);
    // A new sticker starts from the template; AddSticker and CreateStored then overwrite what
    // differs.
    edit.Apply(stickerTemplate, sprites);
    return edit;
}

EditImage& ImageManager::AddSticker(int pictureIndex) {
    EditImage& edit = Add();
    edit.SetPicture(pictureIndex, sprites);
    edit.OnDown();
    return edit;
}

std::vector<StickerChoice> ImageManager::Choices() const {
    std::vector<StickerChoice> choices;
    // Same order as sprites, so a choice's position is the index that ApplyChoice and AddSticker
    // take.
    for (const engine::TextureHandle& picture : sprites) choices.push_back({"", picture});
    return choices;
}

void ImageManager::ApplyChoice(Sticker& sticker, int pictureIndex) {
    if (auto* image = dynamic_cast<EditImage*>(&sticker)) image->SetPicture(pictureIndex, sprites);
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
                                int(sprites.empty() ? 1 : sprites.size()), CurrentLegacyFrame());
    // stored_ is replaced only when a layer was read; a failed read leaves it alone.
    if (!layer) return false;
    stored_ = std::move(*layer);
    return true;
}

void ImageManager::CreateStored() {
    CountRestore();
    for (const ImageStickerValues& values : stored_) Add().Apply(values, sprites);
    // Emptied so that a second call without a new read adds no duplicates.
    stored_.clear();
}

std::string ImageManager::StateOf(const Sticker& sticker) const {
    const ImageStickerValues v = static_cast<const EditImage&>(sticker).Read();
    // The order x, y, angle, picture, size is a contract with ApplyState, which picks the numbers
    // by position.
    return JoinExactNumbers({v.x, v.y, v.rotation, float(v.imageIndex), v.size});
}

void ImageManager::ApplyState(Sticker& sticker, std::string_view state) {
    const auto n = ParseNumbers(state, 5);
    // A state that does not parse leaves the sticker as it is.
    if (!n) return;
    const auto& v = *n;
    static_cast<EditImage&>(sticker).Apply({v[0], v[1], v[2], int(v[3]), v[4]}, sprites);
}

}  // namespace stickers
