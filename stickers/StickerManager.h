#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "artwork/StickerContainers.h"
#include "canvas/CanvasModel.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "stickers/StickerLayerStore.h"

namespace stickers {

class Sticker;

// One button of the sticker panel for a kind of sticker: a sample of a font
// ("Aa" in it) or a picture.
struct StickerChoice {
    std::string font;
    engine::TextureHandle picture;
};

// A kind of sticker (text, pictures, ...): its layer object holds its
// stickers as direct children; the layer stores them beside the artwork of
// the current page or slot, restores them, removes them and deselects them.
// The artwork store reaches every kind through artwork::StickerContainers,
// the painting screen through Kinds(); a new kind is one more subclass.
class StickerManager : public engine::Component, public artwork::StickerContainer {
public:
    // Where the stickers of the current page or slot are stored; the
    // painting screen installs the artwork store's key. nullopt: nowhere.
    // hook: StickerManager::artworkKey
    static inline std::optional<std::string> (*artworkKey)() = nullptr;
    // Where stickers stored in the reference screen's units lie on the
    // current picture; the painting screen installs it. Unset: as they are.
    // hook: StickerManager::legacyFrame
    static inline std::function<LegacyFrame()> legacyFrame;
    static LegacyFrame CurrentLegacyFrame() { return legacyFrame ? legacyFrame() : LegacyFrame{}; }

    // Whether a press selects a sticker of `kind`; unset, only while the
    // canvas is in the kind's own draw mode.
    // hook: StickerManager::selectable
    static inline std::function<bool(const StickerManager& kind)> selectable;

    // The scene's sticker kinds, in the order they were created.
    static std::vector<StickerManager*> Kinds();

    void Save() override;
    // Replaces the layer's stickers by the stored ones; with stickers on the
    // layer, they go first and the stored ones come one frame later.
    void Load() override;
    void Delete() override;
    // Deselects every sticker of the layer.
    void Allow();

    // The buttons of this kind in the sticker panel, in order.
    virtual std::vector<StickerChoice> Choices() const = 0;
    // A new sticker of choice `index`, named by the layer's rule and selected.
    virtual Sticker& AddSticker(int index) = 0;
    // Whether a choice pressed while one of these stickers is selected
    // changes that sticker (a font) rather than adding a new one (a picture).
    virtual bool ChoiceChangesSelected() const { return false; }
    virtual void ApplyChoice(Sticker& sticker, int index) = 0;
    // The draw mode in which these stickers are edited.
    virtual gravlin_Tintwell::DrawMode OwnMode() const = 0;

    // Told when a sticker gets selected (the screen's settings panel).
    std::function<void(Sticker&)> onSelected;

    // Connects a sticker to the layer (selection rules); called for every new one.
    void Adopt(Sticker& sticker);
    size_t StickerCount() const;
    Sticker* Selected() const;
    std::vector<Sticker*> AllStickers() const { return StickersOf<Sticker>(); }

    // For undo: each sticker's id and what it shows, as text, from the
    // bottom one up; and the layer brought back to such a list (stickers
    // with a listed id keep their object, the others go, the missing ones
    // are made again, all in the listed order).
    std::vector<std::pair<int, std::string>> CaptureLayer() const;
    void RestoreLayer(const std::vector<std::pair<int, std::string>>& state);
    // How many times the store has replaced or removed stickers of any layer.
    static int Restores() { return restores_; }

    StickerManager(const StickerManager&) = delete;

protected:
    StickerManager() = default;
    virtual std::string_view Word() const = 0;
    virtual void StoreLayer(std::string_view key) = 0;
    // Reads the stored layer; false when there is nothing to restore.
    virtual bool ReadStored(std::string_view key) = 0;
    // Creates the stickers read by ReadStored.
    virtual void CreateStored() = 0;
    // A sticker of this kind named by the rule, with the template's values.
    virtual Sticker& AddBare() = 0;
    // What a sticker shows, as text that ApplyState takes back exactly.
    virtual std::string StateOf(const Sticker& sticker) const = 0;
    virtual void ApplyState(Sticker& sticker, std::string_view state) = 0;
    static void CountRestore() { ++restores_; }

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

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine DeleteCount();
    void DestroyChildren();
    static inline int restores_ = 0;
    static inline int nextId_ = 1;
};

}  // namespace stickers
