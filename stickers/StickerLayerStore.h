#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "stickers/StickerValues.h"

namespace engine {
class SettingsStore;
}

namespace stickers {

// Most stickers a layer restores; a larger stored count is outside data.
inline constexpr int kMaxStickersPerLayer = 100;
// Font sizes a text sticker may have: the size slider's range. A stored size
// outside it is brought inside.
inline constexpr int kMinTextSize = 10;
inline constexpr int kMaxTextSize = 250;

// Stores a whole layer beside the artwork under `artworkKey`. The stickers are
// stored in sequence ("Text", "Text1", ...) whatever their names on screen, so
// each comes back with its own values; the count is written even when it is 0,
// so deleted stickers stay deleted; entries of stickers beyond the new count
// are removed.
void SaveTextLayer(engine::SettingsStore& store, std::string_view artworkKey,
                   std::span<const TextStickerValues> stickers);
void SaveImageLayer(engine::SettingsStore& store, std::string_view artworkKey,
                    std::span<const ImageStickerValues> stickers);

// The stored layer in sequence, or nullopt when the stored count is 0 or
// missing (the layer keeps what it shows). A value that is missing or not
// readable (outside data) is logged once and the sticker keeps the
// template's value for it. Indices must be below fontCount / imageCount.
std::optional<std::vector<TextStickerValues>> LoadTextLayer(const engine::SettingsStore& store,
                                                            std::string_view artworkKey,
                                                            const TextStickerValues& templ,
                                                            int fontCount);
std::optional<std::vector<ImageStickerValues>> LoadImageLayer(const engine::SettingsStore& store,
                                                              std::string_view artworkKey,
                                                              const ImageStickerValues& templ,
                                                              int imageCount);

}  // namespace stickers
