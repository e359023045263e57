/*
 * Runs what the kinds of sticker layer have in common: storing and swapping stickers, undo,
 * selection and naming, with the kind's own part left to virtual calls. A load goes from the key
 * through ReadStored to CreateStored; on a filled layer DestroyChildren and one frame lie in
 * between, so a subclass has to keep what it read until then. Layers register in OnCreate, which
 * is how Kinds finds them for the rule of one selected sticker.
 */
#include "stickers/StickerManager.h"

#include <algorithm>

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
    // Read before anything is destroyed: without a key or stored stickers the layer keeps what it
    // has.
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
    CountRestore();
    for (const auto& child : gameObject().children()) {
        // Deselected before it is destroyed. The walk over the children relies on Destroy not
        // taking the child out of the list at once.
        if (Sticker* sticker = child->GetComponent<Sticker>()) sticker->OnAllowButton();
        engine::Engine::Destroy(child.get());
    }
}

void StickerManager::Allow() {
    for (const auto& child : gameObject().children())
        if (Sticker* sticker = child->GetComponent<Sticker>()) sticker->OnAllowButton();
}

std::vector<std::pair<int, std::string>> StickerManager::CaptureLayer() const {
    std::vector<std::pair<int, std::string>> state;
    for (const Sticker* sticker : StickersOf<Sticker>())
        state.emplace_back(sticker->id, StateOf(*sticker));
    return state;
}

void StickerManager::RestoreLayer(const std::vector<std::pair<int, std::string>>& state) {
    std::vector<Sticker*> present = StickersOf<Sticker>();
    for (Sticker* sticker : present) {
        const bool kept = std::any_of(state.begin(), state.end(), [&](const auto& entry) {
            return entry.first == sticker->id;
        });
        if (!kept) {
            sticker->OnAllowButton();
            engine::Engine::Destroy(&sticker->gameObject());
        }
    }
    // With 1, 2, 3 listed and 2 made again, the children start as 1, 3, 2; moving each to the end
    // in turn gives 3, 2, 1, then 3, 1, 2, then 1, 2, 3. Stickers destroyed above are still in the
    // list of present ones, but their ids are not in the state, so none is picked up again.
    for (const auto& [id, values] : state) {
        Sticker* sticker = nullptr;
        for (Sticker* s : present)
            if (s->id == id) sticker = s;
        if (!sticker) {
            sticker = &AddBare();
            // Takes its listed id back, so other captured states that name it still find it.
            sticker->id = id;
        }
        if (StateOf(*sticker) != values) ApplyState(*sticker, values);
        // In the listed order: one that comes back lies between the others
        // as before, not over them all.
        sticker->gameObject().SetSiblingIndex(gameObject().childCount() - 1);
    }
}

void StickerManager::Adopt(Sticker& sticker) {
    // The counter is shared by all layers, so stickers of different kinds do not get the same id
    // from it.
    sticker.id = nextId_++;
    sticker.inOwnMode = [this] {
        // Looked up on each call, so a hook installed later also rules stickers already adopted;
        // with neither hook nor canvas the answer is no.
        if (selectable) return selectable(*this);
        const auto& canvas = gravlin_Tintwell::PaintManager::tintwell;
        return canvas && canvas->drawMode == OwnMode();
    };
    sticker.onSelected = [this](Sticker& chosen) {
        // One selected sticker on the page.
        for (StickerManager* kind : Kinds())
            for (Sticker* other : kind->AllStickers())
                if (other != &chosen && other->selected()) other->OnAllowButton();
        if (onSelected) onSelected(chosen);
    };
}

void StickerManager::NameNew(engine::SceneObject& sticker,
                             std::string_view instantiatedName) const {
    // The new sticker is in the list under its instantiated name, as Rename expects. Those being
    // destroyed are left out, so their names are free again.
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
