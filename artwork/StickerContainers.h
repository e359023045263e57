#pragma once

#include <algorithm>
#include <vector>

namespace artwork {

// What the artwork store asks of a sticker container: store, restore or remove
// the stickers of the current page or slot.
class StickerContainer {
public:
    virtual ~StickerContainer() = default;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void Delete() = 0;
};

// The scene's sticker containers, one for each kind of sticker, in the order
// they were added (text before pictures): saving, restoring and removing go
// through them in that order. A container adds itself when it is created and
// leaves when it is destroyed.
struct StickerContainers {
    static std::vector<StickerContainer*>& All() {
        static std::vector<StickerContainer*> all;
        return all;
    }
    // hook: StickerContainers::Add
    static void Add(StickerContainer* container) {
        if (std::find(All().begin(), All().end(), container) == All().end())
            All().push_back(container);
    }
    static void Remove(StickerContainer* container) { std::erase(All(), container); }

    static void SaveAll() { Each(&StickerContainer::Save); }
    static void LoadAll() { Each(&StickerContainer::Load); }
    static void DeleteAll() { Each(&StickerContainer::Delete); }

private:
    // On a copy: a container may come or go meanwhile.
    static void Each(void (StickerContainer::*operation)()) {
        const std::vector<StickerContainer*> containers = All();
        for (StickerContainer* container : containers)
            if (std::find(All().begin(), All().end(), container) != All().end())
                (container->*operation)();
    }
};

}  // namespace artwork
