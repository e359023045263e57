#pragma once

#include <string>
#include <vector>

#include "artwork/ArtworkThumbnail.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

// The slot gallery of the menu: maxDrawing thumbnails of the drawing slots in
// slot order, each showing the slot's stored artwork and its stickers or,
// when there is neither (or the artwork cannot be read, or it is the
// blank-canvas image of a slot only visited), the blank sheet with the empty
// mark. A click opens that slot.
class DrawingPanel final : public engine::ComponentOf<DrawingPanel> {
public:
    static inline int index = 0;  // the chosen slot

    engine::Ref<engine::SceneObject> slotThumbnail;  // template: image view + button
    // The template's image view, when it is not the template's first image
    // (a card behind the picture, say).
    engine::Ref<engine::Image> slotPicture;
    // Shown on slots without artwork (a "new drawing" mark); optional.
    engine::Ref<engine::Graphic> emptyMark;
    engine::Ref<engine::SceneObject> thumbnailParent;
    engine::TextureHandle texture;  // the blank sheet; its name is the key stem
    int maxDrawing = 6;
    // The slots' stored artwork as read when the menu was created.
    std::vector<std::string> texBase;
    std::vector<std::string> stickerPictures;  // the same for their stickers
    // Seconds after start before the thumbnails are made.
    float loadDelay = 1.0f;

    // Chooses slot `indexs` and opens the painting scene.
    void SetDrawing(int indexs);
    void Load();
    // Slot thumbnails whose stored artwork is still being decoded.
    bool Decoding() const;
    // Waits for the running decodes and shows their results.
    void FinishDecoding();

    void VisitRefs(engine::RefVisitor& v) override {
        v(slotThumbnail);
        v(slotPicture);
        v(thumbnailParent);
        for (Slot& slot : slots_) v(slot.picture);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Slot {
        int number = 0;
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::Graphic> mark;
        artwork::ThumbnailDecode decode, stickers;
        bool artworkAsked = false, stickersAsked = false;
        // What the decodes gave, once done; nullopt inside: unreadable.
        std::optional<std::optional<engine::RgbaImage>> artwork, stickerPicture;
    };
    engine::Image* PictureIn(const engine::SceneObject& thumbnail) const;
    void ShowWhenDecoded(Slot& slot);
    void Show(Slot& slot, std::optional<engine::RgbaImage> picture);

    std::vector<Slot> slots_;
};
