#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "artwork/StickerContainers.h"
#include "canvas/CanvasModel.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace stickers {

class Sticker;

// What the text and picture layers share: the layer object holds its
// stickers as direct children; the layer stores them beside the artwork of
// the current page or slot, restores them, removes them, and deselects them.
// The artwork store reaches it through artwork::StickerContainers.
class StickerManager : public engine::Component, public artwork::StickerContainer {
public:
    // Where the stickers of the current page or slot are stored; the
    // painting screen installs the artwork store's key. nullopt: nowhere.
    // hook: StickerManager::artworkKey
    static inline std::optional<std::string> (*artworkKey)() = nullptr;

    void Save() override;
    // Replaces the layer's stickers by the stored ones; with stickers on the
    // layer, they go first and the stored ones come one frame later.
    void Load() override;
    void Delete() override;
    // Deselects every sticker of the layer.
    void Allow();

    // Connects a sticker to the layer (selection rules); called for every new one.
    void Adopt(Sticker& sticker);
    size_t StickerCount() const;
    Sticker* Selected() const;

    StickerManager(const StickerManager&) = delete;

protected:
    StickerManager() = default;
    virtual std::string_view Word() const = 0;
    virtual gravlin_Tintwell::DrawMode OwnMode() const = 0;
    virtual void StoreLayer(std::string_view key) = 0;
    // Reads the stored layer; false when there is nothing to restore.
    virtual bool ReadStored(std::string_view key) = 0;
    // Creates the stickers read by ReadStored.
    virtual void CreateStored() = 0;
    // Called when a sticker gets selected (bind the settings panel).
    virtual void OnStickerSelected(Sticker&) {}

    // Names a sticker that just joined the layer by the layer's rule.
    void NameNew(engine::SceneObject& sticker, std::string_view instantiatedName) const;

    // The layer's stickers of one kind, in hierarchy order, leaving out those
    // being destroyed.
    template <class Edit>
    std::vector<Edit*> StickersOf() const {
        std::vector<Edit*> stickers;
        for (const auto& child : gameObject().children())
            if (Edit* edit = child->GetComponent<Edit>(); edit && !child->IsDestroying())
                stickers.push_back(edit);
        return stickers;
    }
    // What each of them stores, in the same order.
    template <class Edit>
    auto ReadAll() const {
        std::vector<decltype(std::declval<const Edit&>().Read())> values;
        for (const Edit* edit : StickersOf<Edit>()) values.push_back(edit->Read());
        return values;
    }

    void OnDestroy() override;

private:
    engine::Routine DeleteCount();
    void DestroyChildren();
};

}  // namespace stickers
