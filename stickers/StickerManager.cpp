#include "stickers/StickerManager.h"

#include "canvas/PaintManager.h"
#include "canvas/Tintwell.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "stickers/Sticker.h"
#include "stickers/StickerNaming.h"

namespace stickers {

namespace {
std::optional<std::string> CurrentKey() {
    return StickerManager::artworkKey ? StickerManager::artworkKey() : std::nullopt;
}
}  // namespace

void StickerManager::Save() {
    if (const std::optional<std::string> key = CurrentKey()) StoreLayer(*key);
}

void StickerManager::Load() {
    const std::optional<std::string> key = CurrentKey();
    if (!key || !ReadStored(*key)) return;
    if (gameObject().childCount() == 0) {
        CreateStored();
        return;
    }
    DestroyChildren();
    StartRoutine(DeleteCount());
}

engine::Routine StickerManager::DeleteCount() {
    co_await engine::WaitForNextFrame{};
    CreateStored();
}

void StickerManager::Delete() {
    DestroyChildren();
}

void StickerManager::DestroyChildren() {
    for (const auto& child : gameObject().children()) {
        if (Sticker* sticker = child->GetComponent<Sticker>()) sticker->OnAllowButton();
        engine::Engine::Destroy(child.get());
    }
}

void StickerManager::Allow() {
    for (const auto& child : gameObject().children())
        if (Sticker* sticker = child->GetComponent<Sticker>()) sticker->OnAllowButton();
}

void StickerManager::Adopt(Sticker& sticker) {
    const gravlin_Tintwell::DrawMode mode = OwnMode();
    sticker.inOwnMode = [mode] {
        const auto& canvas = gravlin_Tintwell::PaintManager::tintwell;
        return canvas && canvas->drawMode == mode;
    };
    sticker.onSelected = [this](Sticker& chosen) {
        // One selected sticker per layer.
        for (const auto& child : gameObject().children())
            if (Sticker* other = child->GetComponent<Sticker>(); other && other != &chosen)
                other->OnAllowButton();
        if (onSelected) onSelected(chosen);
    };
}

void StickerManager::NameNew(engine::SceneObject& sticker,
                             std::string_view instantiatedName) const {
    std::vector<std::string> names;
    for (const auto& child : gameObject().children())
        if (!child->IsDestroying()) names.push_back(child->name());
    sticker.SetName(Rename(Word(), names, instantiatedName));
}

size_t StickerManager::StickerCount() const {
    size_t count = 0;
    for (const auto& child : gameObject().children())
        if (!child->IsDestroying() && child->GetComponent<Sticker>()) ++count;
    return count;
}

Sticker* StickerManager::Selected() const {
    for (const auto& child : gameObject().children())
        if (Sticker* sticker = child->GetComponent<Sticker>();
            sticker && !child->IsDestroying() && sticker->selected())
            return sticker;
    return nullptr;
}

std::vector<StickerManager*> StickerManager::Kinds() {
    std::vector<StickerManager*> kinds;
    for (artwork::StickerContainer* container : artwork::StickerContainers::All())
        if (auto* kind = dynamic_cast<StickerManager*>(container)) kinds.push_back(kind);
    return kinds;
}

void StickerManager::OnCreate() {
    artwork::StickerContainers::Add(this);
}

void StickerManager::OnDestroy() {
    artwork::StickerContainers::Remove(this);
}

}  // namespace stickers
