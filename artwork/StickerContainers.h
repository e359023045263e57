#pragma once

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

// The scene's text and image sticker containers. Each container puts itself
// here when it is created and clears its place when destroyed; an empty place
// is skipped. Text stickers always go first.
struct StickerContainers {
    // hook: StickerContainers::text
    static inline StickerContainer* text = nullptr;
    // hook: StickerContainers::image
    static inline StickerContainer* image = nullptr;

    static void SaveAll() {
        if (text) text->Save();
        if (image) image->Save();
    }
    static void LoadAll() {
        if (text) text->Load();
        if (image) image->Load();
    }
    static void DeleteAll() {
        if (text) text->Delete();
        if (image) image->Delete();
    }
};

}  // namespace artwork
