#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "stickers/StickerUnits.h"
#include "stickers/StickerValues.h"

namespace engine {
class SettingsStore;
}

namespace stickers {

// Most stickers a child can place on one layer of a page (the panel says
// when it is full). A page stored before that limit may hold more: they all
// come back, and no new one can be placed until the layer is below it.
inline constexpr int kMaxStickersPerLayer = 100;
// Most stickers a layer reads back: far above what any build could have
// stored, so a larger stored count is outside data and bounded here.
inline constexpr int kMaxStoredStickers = 1000;
// Font sizes a text sticker may have: the size slider's range. A stored size
// outside it is brought inside.
inline constexpr int kMinTextSize = int(kMinStickerSize);
inline constexpr int kMaxTextSize = int(kMaxStickerSize);

// Where stickers stored in the units of the reference screen (1280 x 800,
// from its middle, y up) lie on the picture: picture = stored * scale +
// offset; sizes are multiplied by scale.
struct LegacyFrame {
    float scale = 1;
    float offsetX = 0, offsetY = 0;
};

// Stores a whole layer beside the artwork under `artworkKey`. The stickers are
// stored in sequence ("Text", "Text1", ...) whatever their names on screen, so
// each comes back with its own values; the count is written even when it is 0,
// so deleted stickers stay deleted; entries of stickers beyond the new count
// are removed.
void SaveTextLayer(engine::SettingsStore& store, std::string_view artworkKey,
                   std::span<const TextStickerValues> stickers);
void SaveImageLayer(engine::SettingsStore& store, std::string_view artworkKey,
                    std::span<const ImageStickerValues> stickers);

// The stored layer in sequence, in the picture's units, or nullopt when the
// stored count is 0 or missing (the layer keeps what it shows). Every stored
// sticker comes back, up to kMaxStoredStickers; a sticker the count names
// but with nothing stored (a count past what was saved) is left out, with
// one warning for the layer. A value that is missing or not readable
// (outside data) is logged once and the sticker keeps the template's value
// for it. Indices must be below fontCount /
// imageCount. A page stored before stickers were kept on the picture (no
// "Sticker Units" entry) is read through `legacy`, once: the next save
// stores picture units and the entry. Sizes beyond the size slider's range
// come back at its end; a picture stored without a size (before sizes were
// kept) has the template's.
std::optional<std::vector<TextStickerValues>> LoadTextLayer(const engine::SettingsStore& store,
                                                            std::string_view artworkKey,
                                                            const TextStickerValues& templ,
                                                            int fontCount,
                                                            const LegacyFrame& legacy = {});
std::optional<std::vector<ImageStickerValues>> LoadImageLayer(const engine::SettingsStore& store,
                                                              std::string_view artworkKey,
                                                              const ImageStickerValues& templ,
                                                              int imageCount,
                                                              const LegacyFrame& legacy = {});

}  // namespace stickers
