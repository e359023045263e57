#pragma once

#include <vector>

#include "artwork/StickerContainers.h"
#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/Png.h"

namespace stickers {

// How many times smaller than the page the stickers' picture for the menu is.
inline constexpr int kStickerPictureShrink = 4;

// The page's stickers, every kind in order, drawn turned and sized as they
// lie on a page of pageWidth x pageHeight, onto a clear picture `shrink`
// times smaller in each direction, in the canvas layout (row 0 at the bottom).
engine::RgbaImage DrawStickers(int pageWidth, int pageHeight, int shrink);

// DrawStickers in two halves: how each sticker looks and where it lies, read
// on the main thread (text is drawn there); and the drawing of them onto the
// picture, which any thread may do. Looks of more than keepBytes in all are
// drawn onto the picture at once (`drawn`), so that many large stickers never
// hold more than that besides the picture.
struct StickerLooks {
    struct Look {
        engine::RgbaImage image;  // upright, at the picture's scale
        float x = 0, y = 0;       // its middle on the picture
        float degrees = 0;
    };
    int width = 0, height = 0;  // the picture's
    std::vector<Look> stickers;
    engine::RgbaImage drawn;  // those drawn already; empty while none
};
StickerLooks LookOfStickers(int pageWidth, int pageHeight, int shrink, size_t keepBytes);
engine::RgbaImage DrawLooks(StickerLooks looks);

// Draws `sticker` (canvas layout) over `target` with its middle at (x, y) of
// the target, turned by `degrees` counter-clockwise and `scale` times its
// size; each target pixel takes the source bilinearly (premultiplied), so
// edges stay smooth.
void DrawTurned(engine::RgbaImage& target, const engine::RgbaImage& sticker, float x, float y,
                float degrees, float scale = 1);

// At each save, after the kinds stored their stickers: the picture of the
// stickers that the menu's thumbnails draw over the page
// (artwork::StickerPictureKey), or none while the page has no stickers.
class StickerPicture final : public engine::ComponentOf<StickerPicture>,
                             public artwork::StickerContainer {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> canvas;

    StickerPicture() = default;
    StickerPicture(const StickerPicture& other) : ComponentOf(), canvas(other.canvas) {}

    void Save() override;
    void Load() override {}
    void Delete() override {}

    void VisitRefs(engine::RefVisitor& v) override { v(canvas); }

protected:
    void OnCreate() override { artwork::StickerContainers::Add(this); }
    void OnDestroy() override { artwork::StickerContainers::Remove(this); }
};

}  // namespace stickers
