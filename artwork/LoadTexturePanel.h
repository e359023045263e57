#pragma once

#include "artwork/ArtworkThumbnail.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// On a page thumbnail: shows the page's stored artwork in the overlay `panel`,
// with the outline drawn over it and the stickers over that, as on the
// painting screen. Stored artwork equal to the blank-canvas image is emptied
// instead of shown (the stickers still show, on the bare outline). Text that
// is not a readable picture leaves the bare outline and stays stored as it is.
class LoadTexturePanel final : public engine::ComponentOf<LoadTexturePanel> {
public:
    engine::Ref<engine::Image> coloring;  // the outline; its name is the artwork key
    engine::Ref<engine::Image> panel;     // hidden until artwork is shown in it

    void Loadtex();
    // A decode started by Loadtex is still running.
    bool Decoding() const { return decode_.Pending() || stickers_.Pending(); }
    // Waits for a running decode and shows its result.
    void FinishDecoding();

    void VisitRefs(engine::RefVisitor& v) override {
        v(coloring);
        v(panel);
    }

protected:
    void OnCreate() override;
    void OnStart() override { Loadtex(); }
    void OnUpdate() override;

private:
    void ShowWhenDecoded();
    void Show(std::optional<engine::RgbaImage> picture);

    artwork::ThumbnailDecode decode_, stickers_;
    // What the decodes gave, once they are done; nullopt inside: unreadable.
    std::optional<std::optional<engine::RgbaImage>> artwork_, stickerPicture_;
    bool artworkAsked_ = false, stickersAsked_ = false;
    std::string key_;
};
